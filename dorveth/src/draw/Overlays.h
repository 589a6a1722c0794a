#pragma once
// The 2D screens: start menu, progress bar, pause panel, win screen. Each returns with
// texturing and blending off; all but the menu leave depth writes and the depth test off.
// A screen whose picture could not be read leaves that picture out.
#include "Settings.h"

// Reads every picture of the game's screens, so that what is wrong with one is said at the
// start of play rather than when its screen first shows.
void prepareOverlays();
void drawMenu();
void drawProgress(float distance);
void drawPausePanel(const Settings& settings);
void drawWin();
// Depth writes and the depth test back on for the next frame's world.
void endOverlays();
