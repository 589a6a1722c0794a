// Both levels won with the real rules at a fixed frame time, at each speed, with one
// jump schedule.
#include <gtest/gtest.h>

#include <vector>

#include "Events.h"
#include "Frame.h"
#include "Level.h"
#include "RecordingMusic.h"
#include "RunSteps.h"

namespace {

// Distances run (minus the world scroll) after which the player presses Space; a press
// due while in the air is made on landing, as a held key repeats.
const std::vector<float> kLevel1Jumps = {7.0f,   16.4f,  25.55f, 26.5f, 27.85f, 43.4f, 44.8f,  52.1f,
                                         60.85f, 69.75f, 73.05f, 73.9f, 75.2f,  76.7f, 82.35f, 96.25f};
const std::vector<float> kLevel2Jumps = {2.45f, 8.15f, 12.75f, 17.75f};

constexpr int64_t kFrameTicks = kTicksPerSecond / 60;

struct Outcome {
    int deaths = 0;
    int levelsWon = 0;
    bool quit = false;
    float highest = 0;
};

Outcome play(Speed speed) {
    GameState s;
    s.settings.speed = speed;
    RecordingMusic music;
    buildLevel(s, music);
    Outcome o;
    int64_t now = 0;
    s.previousTime = now;
    size_t next = 0;
    for (int frame = 0; frame < 60 * 600 && !s.quit; ++frame) {
        const std::vector<float>& jumps = s.level == 1 ? kLevel1Jumps : kLevel2Jumps;
        now += kFrameTicks;
        const float dt = timeStep(s, now);
        if (stepRun(s, dt, music)) {
            ++o.deaths;
            next = 0;
        }
        chooseSpeed(s);
        updateProgress(s);
        o.highest = std::max(o.highest, s.playerHeight());
        if (next < jumps.size() && -s.worldScroll >= jumps[next] && !s.jumping) {
            handleEvent(s, {Input::Type::KeyDown, Key::Space}, music);
            ++next;
        }
        const LevelEnd end = finishLevel(s, music);
        if (end != LevelEnd::None) ++o.levelsWon;
        if (end == LevelEnd::NextLevel) next = 0;
    }
    o.quit = s.quit;
    return o;
}

}  // namespace

TEST(PlayThrough, BothLevelsAreWonAtEverySpeed) {
    const struct {
        const char* name;
        Speed speed;
    } speeds[] = {{"normal", Speed::Normal}, {"fast", Speed::Fast}, {"slow", Speed::Slow}};
    for (const auto& sp : speeds) {
        const Outcome o = play(sp.speed);
        EXPECT_EQ(o.deaths, 0) << sp.name;
        EXPECT_EQ(o.levelsWon, 2) << sp.name;
        EXPECT_TRUE(o.quit) << sp.name << ": the end of level 2 ends the game";
        EXPECT_GT(o.highest, 7.2f) << sp.name << ": up the steps to the highest platform";
    }
}
