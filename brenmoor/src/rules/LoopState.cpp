#include "LoopState.h"

#include "Course.h"
#include "MainMenu.h"
#include "Runner.h"
#include "SettingsMenu.h"
#include "Tuning.h"

namespace {

void enterPlay(LoopState& s) {
    s.screen = Screen::Playing;
    s.stepFromNow = true;
}

}  // namespace

void mainMenuKeyUp(LoopState& s, MainMenu& menu, Key key) {
    switch (key) {
    case Key::Return:
        switch (menu.selection) {
        case MainMenuRow::Play: enterPlay(s); break;
        case MainMenuRow::Settings: s.screen = Screen::Settings; break;
        case MainMenuRow::Quit: s.quit = true; break;
        }
        break;
    case Key::S: s.screen = Screen::Settings; break;
    case Key::Escape:
    case Key::Q: s.quit = true; break;
    case Key::Down: menu.selection = below(menu.selection); break;
    case Key::Up: menu.selection = above(menu.selection); break;
    default: break;
    }
}

void settingsKeyUp(LoopState& s, SettingsMenu& menu, Key key) {
    switch (key) {
    case Key::Return: menu.activate(s.screen, s.settings); break;
    case Key::S: enterPlay(s); break;
    case Key::Escape:
    case Key::Q: s.screen = Screen::MainMenu; break;
    case Key::Down: menu.selection = below(menu.selection); break;
    case Key::Up: menu.selection = above(menu.selection); break;
    default: break;
    }
}

void jump(Runner& runner, const Course& course) {
    if (runner.y == course.groundUnder(runner.x)) runner.vy += kJumpSpeed;
}

void playingKeyDown(LoopState& s, Runner& runner, const Course& course, Key key) {
    switch (key) {
    case Key::Space:
        if (s.gameOver) {
            s.gameOver = false;  // the hit already put the runner back and reset lives
        } else if (s.won) {
            s.won = false;
            runner.x = 0;
            runner.y = 0;
        } else {
            jump(runner, course);
        }
        break;
    case Key::W:
    case Key::Up: jump(runner, course); break;
    case Key::V:
        if (s.gameOver) break;
        if (s.cameraMode == CameraMode::Follow) {
            s.cameraMode = CameraMode::Side;
            s.mouseX = 600;
            s.mouseY = 120;
            s.mouseLook = false;
        } else if (s.cameraMode == CameraMode::Side) {
            s.cameraMode = CameraMode::Behind;
            s.mouseX = 0;
            s.mouseY = 0;
            s.mouseLook = false;
        } else {
            s.cameraMode = CameraMode::Follow;
            s.mouseLook = true;
        }
        break;
    case Key::T: s.settings.textures = !s.settings.textures; break;
    case Key::Y: s.settings.wireframe = !s.settings.wireframe; break;
    case Key::U: s.settings.speed = next(s.settings.speed); break;
    case Key::L: s.settings.lighting = !s.settings.lighting; break;
    case Key::C: s.settings.lightColour = next(s.settings.lightColour); break;
    case Key::X: s.settings.lightDirection = next(s.settings.lightDirection); break;
    case Key::N: s.settings.smooth = !s.settings.smooth; break;
    default: break;
    }
}

void playingKeyUp(LoopState& s, Key key) {
    switch (key) {
    case Key::Escape:
    case Key::Q:
        s.screen = Screen::MainMenu;
        s.paused = true;
        break;
    case Key::S:
        s.screen = Screen::Settings;
        s.paused = true;
        break;
    case Key::P: s.paused = !s.paused; break;
    default: break;
    }
}

void mouseMoved(LoopState& s, float x, float y) {
    if (!s.mouseLook) return;
    s.mouseX = x;
    s.mouseY = y;
}

float stepTime(uint32_t previousTick, uint32_t tick) {
    return static_cast<float>(tick - previousTick) / kTimeUnitMs;  // wraps like the counter
}

float advanceStepClock(LoopState& s, uint32_t tick) {
    const uint32_t previous = s.stepFromNow ? tick : s.lastTick;
    s.lastTick = tick;
    s.stepFromNow = false;
    return stepTime(previous, tick);
}

bool collide(LoopState& s, Runner& runner, const Course& course) {
    if (runner.hits(course)) {
        runner.x = 0;
        runner.y = 0;
        if (runner.lives > 0) {
            runner.lives -= 1;
            s.gameOver = false;
        } else {
            s.gameOver = true;
            runner.lives = kLives;
            freezeTimer(s.timer);
        }
        return false;
    }
    if (runner.x > Course::goalX) {
        s.won = true;
        return true;
    }
    return false;
}

void stepRunner(const LoopState& s, Runner& runner, const Course& course, float dt) {
    runner.update(dt, {s.gameOver, s.paused, s.won, s.settings.speed}, course);
}

void stepTimer(LoopState& s, int clockSeconds) { s.timer.update(clockSeconds, s.gameOver, s.paused); }

CameraPlacement cameraFor(const LoopState& s, const Runner& r) {
    float dx = (s.mouseX - 320) / 50, dy = (s.mouseY - 240) / 50;
    Vec3f centre{r.x + 3, 2, r.z + 0.5f};
    Vec3f up{0, 1, 0};
    if (s.cameraMode == CameraMode::Behind) return {{r.x + dx + 0.5f, 5.5f, 0.5f}, centre, up};
    return {{r.x - 3 + dx, dy + 5, r.z + 10}, centre, up};
}

Rgba clearColourFor(const LoopState& s) {
    if (s.gameOver) return {0.3f, 0, 0, 0};
    if (s.settings.wireframe && !s.settings.textures) return {0, 0, 0, 0};
    return {0.4f, 0.6f, 0.85f, 0};
}

LightSetup lightsFor(const LoopState& s) {
    static const float kPositionA[4] = {0, 8, 5, 0.5f}, kPositionB[4] = {60, 5, 3, 0.5f};
    static const float kWhite[4] = {1, 1, 1, 1}, kCyan[4] = {0, 1, 1, 1}, kYellow[4] = {1, 1, 0, 1};
    static const float kRed[4] = {1, 0, 0, 1};
    const Settings& set = s.settings;
    const float* position = !s.gameOver && set.lightDirection == LightDirection::B ? kPositionB : kPositionA;
    const float* colour = s.gameOver                               ? kRed
                          : set.lightColour == LightColour::Cyan   ? kCyan
                          : set.lightColour == LightColour::Yellow ? kYellow
                                                                   : kWhite;
    LightSetup l;
    for (int i = 0; i < 4; ++i) {
        l.position[i] = position[i];
        l.diffuse[i] = colour[i];
    }
    return l;
}
