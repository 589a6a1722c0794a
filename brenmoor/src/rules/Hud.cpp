#include "Hud.h"

void HudTimer::update(int s, bool gameOver, bool paused) {
    if (frozen > 0) {
        if (gameOver) frozen = s - baseSeconds;
        else if (paused) baseSeconds = s - frozen - shownSeconds;
        else shownSeconds = s - baseSeconds - frozen;
    } else {
        if (paused) baseSeconds = s - shownSeconds;
        else shownSeconds = s - baseSeconds;
    }
}

void freezeTimer(HudTimer& timer) { timer.frozen = timer.shownSeconds; }

std::vector<HudText> winTexts() {
    return {
        {"YOU WIN!!!", 0, 1, 0, 258, 270, HudFont::Large},
        {"PRESS SPACE TO RESTART", 1, 1, 1, 230, 240, HudFont::Small},
    };
}

std::vector<HudText> statusTexts(int lives, bool gameOver, bool paused) {
    std::vector<HudText> t{{"Lifes: " + std::to_string(lives), 1, 1, 0, 10, 460, HudFont::Small}};
    if (gameOver) {
        t.push_back({"GAME OVER", 1, 0, 0, 258, 270, HudFont::Large});
        t.push_back({"PRESS SPACE TO RESTART", 1, 1, 1, 235, 240, HudFont::Small});
    }
    if (paused && !gameOver) {
        t.push_back({"PAUSE", 0, 1, 0, 280, 270, HudFont::Large});
        t.push_back({"PRESS P TO CONTINUE", 1, 1, 1, 240, 240, HudFont::Small});
        t.push_back({"PRESS S FOR SETTINGS", 1, 1, 1, 236, 220, HudFont::Small});
    }
    return t;
}

HudText timeText(int shownSeconds) {
    return {"Time: " + std::to_string(shownSeconds) + "s", 1, 1, 1, 550, 458, HudFont::Small};
}
