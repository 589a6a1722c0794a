#pragma once
// The HUD texts, drawn with GLUT's bitmap fonts in window pixels.
#include <string>

#include "Hud.h"

// Draws one line of text with its lower-left corner at pixel (x, y), y upwards.
void drawText(const std::string& text, float r, float g, float b, int x, int y, HudFont font);
void drawText(const HudText& t);
// The HUD step of the playing frame: the lives, game-over or pause texts, then the time.
void drawHud(int lives, bool gameOver, bool paused, int shownSeconds);
