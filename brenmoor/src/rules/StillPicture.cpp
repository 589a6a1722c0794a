#include "StillPicture.h"

#include "Runner.h"

namespace {

bool sameSettings(const Settings& a, const Settings& b) {
    return a.speed == b.speed && a.wireframe == b.wireframe && a.textures == b.textures && a.smooth == b.smooth &&
           a.lighting == b.lighting && a.lightDirection == b.lightDirection && a.lightColour == b.lightColour;
}

}  // namespace

bool operator==(const Picture& a, const Picture& b) {
    return a.screen == b.screen && a.mainRow == b.mainRow && a.settingsRow == b.settingsRow && a.paused == b.paused &&
           a.gameOver == b.gameOver && a.won == b.won && sameSettings(a.settings, b.settings) &&
           a.cameraMode == b.cameraMode && a.mouseX == b.mouseX && a.mouseY == b.mouseY &&
           a.shownSeconds == b.shownSeconds && a.x == b.x && a.y == b.y && a.lives == b.lives &&
           a.clear.r == b.clear.r && a.clear.g == b.clear.g && a.clear.b == b.clear.b && a.clear.a == b.clear.a;
}

Picture pictureOf(const LoopState& s, const MainMenu& mainMenu, const SettingsMenu& settingsMenu, const Runner& runner,
                  const Rgba& clear) {
    return {s.screen,   mainMenu.selection,   settingsMenu.selection,
            s.paused,   s.gameOver,           s.won,
            s.settings, s.cameraMode,         s.mouseX,
            s.mouseY,   s.timer.shownSeconds, runner.x,
            runner.y,   runner.lives,         clear};
}

Rgba clearColourLeftBy(const LoopState& atStart) {
    return atStart.screen == Screen::Playing ? clearColourFor(atStart) : Rgba{0, 0, 0, 0};
}

bool playHeld(const LoopState& s) {
    return (s.paused || s.gameOver || s.won) && (s.paused || (s.gameOver && s.timer.frozen > 0));
}

bool stillAfter(const Picture& drawn, const Picture& next, const LoopState& s) {
    if (!(drawn == next)) return false;
    return s.screen != Screen::Playing || playHeld(s);
}
