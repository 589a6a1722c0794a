#pragma once
// The 2D screens: start menu, progress bar, pause panel, win screen. Each returns with
// texturing and blending off; all but the menu leave depth writes and the depth test off.

void drawMenu();
void drawProgress(float distance);
void drawPausePanel(bool wireframe, bool textures, int speedIndex, bool smoothShading, int lightIndex,
                    int cameraMode);
void drawWin();
