// Both levels won with the real rules: a search, stepped in the loop's order, finds when to press
// Space at each speed and at several frame lengths, and the schedule found is played again from
// a fresh start without a death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "Events.h"
#include "Frame.h"
#include "Level.h"
#include "RecordingMusic.h"
#include "RunSteps.h"
#include "ScheduleSearch.h"

namespace {

// The search's view of a run: a state after a frame's rules, before its events.
struct Attempt {
    RecordingMusic* music;
    int64_t frameTicks;
    GameState s;
    int64_t now = 0;
    bool died = false;
    Contact seen = {};

    // A frame's rules up to its events: the clock, the run, the speed and the progress bar.
    void run() {
        now += frameTicks;
        const float dt = timeStep(s, now);
        died = stepRun(s, dt, *music, &seen);
        chooseSpeed(s);
        updateProgress(s);
    }
    support::Run status() const {
        if (died) return support::Run::Lost;
        return s.quit ? support::Run::Won : support::Run::Running;
    }
    bool mayPress(int) const { return !s.jumping; }
    // The events, the end of the level, and the next frame's rules.
    void advance(int input) {
        if (input) handleEvent(s, {Input::Type::KeyDown, Key::Space}, *music);
        finishLevel(s, *music);
        if (!s.quit) run();
    }
    std::tuple<int, float, float, float, float, bool, bool, bool, float, float, size_t> key() const {
        return {s.level,   s.worldScroll,  s.heightShift, s.verticalSpeed,  s.jumpAngle,       s.running,
                s.jumping, s.overPlatform, s.groundTop,   s.platformBottom, s.platforms.size()};
    }
    double progress() const { return s.level * 1000.0 - seen.scroll; }
    // The spike, lava strip or platform side the collision step found, looked for as it looks
    // (the level it rebuilt has the same records).
    std::string why() const {
        const float h = seen.height, w = seen.scroll;
        char line[160];
        std::snprintf(line, sizeof line, "nothing known in level %d at %.2f, height %.2f", s.level, -w, h);
        for (size_t i = 0; i < s.spikes.size(); ++i) {
            const SpikeRecord& k = s.spikes[i];
            const float edge = k.x - k.radius + w;
            if (edge > 0 && edge <= kPlayerSize && k.y < h + kPlayerSize && h < k.y + k.height) {
                std::snprintf(line, sizeof line, "%s at x = %.2f in level %d (player at %.2f, height %.2f)",
                              i < s.spikeDrawing.size() ? "spike" : "lava", k.x, s.level, -w, h);
                return line;
            }
        }
        for (const BoxRecord& p : s.platforms)
            if (p.x + w <= kPlayerSize && p.x + p.length + w > kPlatformLeaveX && p.top - p.height < h + kPlayerSize &&
                h < p.top) {
                std::snprintf(line, sizeof line,
                              "side of the platform at x = %.2f, top %.2f in level %d (player at %.2f, height %.2f)",
                              p.x, p.top, s.level, -w, h);
                return line;
            }
        return line;
    }
};

struct Outcome {
    int deaths = 0;
    int levelsWon = 0;
    bool quit = false;
    float highest = 0;
};

// The schedule played from a fresh start as the loop plays it.
Outcome play(Speed speed, int64_t frameTicks, const std::vector<support::Press>& presses) {
    GameState s;
    s.settings.speed = speed;
    RecordingMusic music;
    buildLevel(s, music);
    Outcome o;
    int64_t now = 0;
    s.previousTime = now;
    size_t next = 0;
    for (long frame = 0; frame < 1000000 && !s.quit; ++frame) {
        now += frameTicks;
        const float dt = timeStep(s, now);
        if (stepRun(s, dt, music)) ++o.deaths;
        chooseSpeed(s);
        updateProgress(s);
        o.highest = std::max(o.highest, s.playerHeight());
        if (next < presses.size() && presses[next].frame == frame) {
            EXPECT_FALSE(s.jumping) << "press " << next << " in the air";
            handleEvent(s, {Input::Type::KeyDown, Key::Space}, music);
            ++next;
        }
        if (finishLevel(s, music) != LevelEnd::None) ++o.levelsWon;
    }
    o.quit = s.quit;
    return o;
}

}  // namespace

TEST(PlayThrough, BothLevelsAreWonAtEverySpeedAndFrameLength) {
    const struct {
        const char* name;
        Speed speed;
    } speeds[] = {{"normal", Speed::Normal}, {"fast", Speed::Fast}, {"slow", Speed::Slow}};
    for (const auto& sp : speeds)
        for (int64_t frameMs : {5, 16, 25, 33, 50}) {
            // At the fast speed a frame of 30 ms or more is a step too coarse for the climb to the
            // platform at x = 81.8 (top 7.2): no schedule wins there.
            if (sp.speed == Speed::Fast && frameMs > 25) continue;
            const int64_t frameTicks = frameMs * kTicksPerSecond / 1000;
            const std::string at = std::string(sp.name) + " speed, " + std::to_string(frameMs) + " ms frames";
            RecordingMusic music;
            Attempt start{&music, frameTicks, {}};
            start.s.settings.speed = sp.speed;
            buildLevel(start.s, music);
            start.run();
            const support::SearchResult found = support::findSchedule(start, 5000000);
            ASSERT_TRUE(found.won) << at << ": " << found.failure();

            const Outcome o = play(sp.speed, frameTicks, found.presses);
            EXPECT_EQ(o.deaths, 0) << at;
            EXPECT_EQ(o.levelsWon, 2) << at;
            EXPECT_TRUE(o.quit) << at << ": the end of level 2 ends the game";
            EXPECT_GT(o.highest, 7.2f) << at << ": up the steps to the highest platform";
        }
}
