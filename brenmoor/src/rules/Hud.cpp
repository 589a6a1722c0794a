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

namespace {

HudText textOf(const HudLine& l, const std::string& words) { return {words, l.r, l.g, l.b, l.x, l.y, l.font}; }
HudText textOf(const HudLine& l) { return textOf(l, l.words); }

}  // namespace

std::vector<HudText> winTexts() { return {textOf(layout::kWinText), textOf(layout::kWinRestartText)}; }

std::vector<HudText> statusTexts(int lives, bool gameOver, bool paused) {
    std::vector<HudText> t{textOf(layout::kLivesText, layout::kLivesText.words + std::to_string(lives))};
    if (gameOver) {
        t.push_back(textOf(layout::kGameOverText));
        t.push_back(textOf(layout::kGameOverRestartText));
    }
    if (paused && !gameOver) {
        t.push_back(textOf(layout::kPauseText));
        t.push_back(textOf(layout::kPauseContinueText));
        t.push_back(textOf(layout::kPauseSettingsText));
    }
    return t;
}

HudText timeText(int shownSeconds) {
    return textOf(layout::kTimeText, layout::kTimeText.words + std::to_string(shownSeconds) + "s");
}
