#pragma once
// The game's answer to each event of a running frame.
#include "GameState.h"
#include "Input.h"
#include "Music.h"

enum class EventEffect {
    None,
    OpenPauseMenu,   // the game is paused: run the pause menu now
    LightingChanged  // switch GL_LIGHTING at once
};

EventEffect handleEvent(GameState& s, const Input& in, Music& music);
