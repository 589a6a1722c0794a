#pragma once
// The keys each screen answers to, with the words the start picture shows for them: the
// picture is drawn from these tables, and the tests hold them to what the loop does.
#include "FrameLoop.h"

struct KeyHelp {
    Key key;
    const char* label;   // the key as the picture names it
    const char* action;  // what it does there
};

// The start screen answers to Return and to nothing else.
constexpr KeyHelp kStartScreenKeys[] = {{Key::Return, "ENTER", "jugar"}};

// The keys of the run, running, paused or won. Keys with the same action share a line.
constexpr KeyHelp kPlayingKeys[] = {
    {Key::Space, "ESPACIO", "saltar"},
    {Key::P, "P", "pausa y ajustes"},
    {Key::O, "O", "velocidad"},
    {Key::V, "V", "cámara"},
    {Key::L, "L", "luz"},
    {Key::W, "W", "malla"},
    {Key::T, "T", "texturas"},
    {Key::F, "F", "sombreado"},
    {Key::R, "R", "reiniciar"},
    {Key::Escape, "ESC", "salir"},
    {Key::Q, "Q", "salir"},
};
