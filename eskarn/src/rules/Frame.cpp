/*
 * Turns clock readings into the distance the level scrolls, and that scroll into the progress
 * bar's fill and the level's end. The scroll runs negative, so it is negated before each
 * comparison with the level's length.
 */
#include "Frame.h"

#include "Level.h"
#include "ProgressBar.h"

void startClockAndSwitches(GameState& s, int64_t now) {
    s.previousTime = now;
    s.settings.texturesOn = true;
    s.settings.wireframe = false;
}

float timeStep(GameState& s, int64_t now) {
    // With 2 s since the last frame and 1.984 s of them paused, 0.016 s remain, which at speed 5
    // gives a dt of 0.08.
    const double elapsed = double(now - s.previousTime) / double(kTicksPerSecond) - s.pauseTime;
    const float dt = float(s.speed * elapsed);
    s.pauseTime = 0;
    s.previousTime = now;
    return dt;
}

void scrollWorld(GameState& s, float dt) {
    if (s.running) s.worldScroll -= dt * kScrollRate;
}

void chooseSpeed(GameState& s) { s.speed = speedFactor(s.settings.speed); }

void updateProgress(GameState& s) { s.progress = (-s.worldScroll * kProgressWidth) / s.levelLength; }

unsigned frameDelay(float dt) { return dt < kFrameBudget ? unsigned(kFrameBudget - dt) : 0; }

LevelEnd finishLevel(GameState& s, Music& music) {
    if (!(-s.worldScroll > s.levelLength + kLevelEndMargin)) return LevelEnd::None;
    if (s.level != 1) {
        s.quit = true;
        return LevelEnd::Quit;
    }
    // The old level goes while s.level still names it; the number must change before buildLevel,
    // which builds whichever level is set.
    stopMusic(s, music);
    releaseLevel(s, music);
    s.level = 2;
    buildLevel(s, music);
    return LevelEnd::NextLevel;
}
