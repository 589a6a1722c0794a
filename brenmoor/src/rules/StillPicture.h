#pragma once
// Whether the next pass of the loop would draw the picture already on screen, so that the loop
// may wait for an event instead of drawing it again.
#include "LoopState.h"
#include "MainMenu.h"
#include "SettingsMenu.h"

class Runner;

// Everything a pass's picture is drawn from: two passes from equal pictures draw the same pixels.
struct Picture {
    Screen screen;
    MainMenuRow mainRow;
    SettingsRow settingsRow;
    bool paused, gameOver, won;
    Settings settings;
    CameraMode cameraMode;
    float mouseX, mouseY;
    int shownSeconds;
    float x, y;
    int lives;
    Rgba clear;  // the colour the pass clears with: the one the pass before it left
};
bool operator==(const Picture& a, const Picture& b);

Picture pictureOf(const LoopState& s, const MainMenu& mainMenu, const SettingsMenu& settingsMenu, const Runner& runner,
                  const Rgba& clear);

// The clear colour a pass leaves for the next, from the state it starts with: the menus clear and
// then set black, a playing frame sets its own before anything moves.
Rgba clearColourLeftBy(const LoopState& atStart);

// Whether play can change its picture only through an input: nothing moves and the shown time is
// held (paused, or over once a time was shown); a win keeps its timer running.
bool playHeld(const LoopState& s);

// Whether a pass drawn from `drawn` that ends with `next` to draw would draw the same again.
bool stillAfter(const Picture& drawn, const Picture& next, const LoopState& s);
