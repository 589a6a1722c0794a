#pragma once
// The texts of the playing screen and the seconds timer behind "Time: ".
#include <string>
#include <vector>

#include "ScreenLayout.h"

struct HudText {
    std::string text;
    float r, g, b;
    int x, y;  // lower-left corner in window pixels, y upwards
    HudFont font;
};

// Timer values; the clock is whole seconds since the window system started.
struct HudTimer {
    int shownSeconds = 0;
    int frozen = 0;       // zero point after a restart, taken at a game over
    int baseSeconds = 0;  // paused seconds, not counted
    // Once per playing frame.
    void update(int clockSeconds, bool gameOver, bool paused);
};

// At the hit that ends the game: the shown time becomes the zero point.
void freezeTimer(HudTimer& timer);

std::vector<HudText> winTexts();
// The lives text and the game-over or pause texts, drawn before the time text.
std::vector<HudText> statusTexts(int lives, bool gameOver, bool paused);
HudText timeText(int shownSeconds);
