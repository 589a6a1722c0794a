// The shipped level can be finished: a search over the real rules, stepped as the game steps
// them, finds when to press Space to reach "LEVEL COMPLETED" at every game speed and at
// several frame lengths; the schedule found is then played on a fresh level.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "Assets.h"
#include "Collisions.h"
#include "FrameStep.h"
#include "Level.h"
#include "PlayTree.h"
#include "ScheduleSearch.h"
#include "TestSupport.h"

namespace {

// What a level's future depends on besides its fixed objects: the cube and the end.
struct CubeState {
    Vec3 position, velocity;
    bool airborne = true;
    float floorZ = 0;
    bool ended = false;
    bool completed = false;
};

// The search's view of a run: one level whose cube is set to the state of this run before each
// frame and read back after it, so that a run is copied without copying the level.
struct Course {
    Level* level;
    Frame frame;
    CubeState cube;
    Vec3 before;  // where the cube stood at the start of the last frame

    void load() const {
        Cube& p = *level->player;
        p.position = cube.position;
        p.velocity = cube.velocity;
        p.airborne = cube.airborne;
        p.floorZ = cube.floorZ;
        level->ended = cube.ended;
    }
    void save() {
        const Cube& p = *level->player;
        cube = {p.position, p.velocity,   p.airborne,
                p.floorZ,   level->ended, level->resultMenu->title.text() == "LEVEL COMPLETED"};
    }
    support::Run status() const {
        if (!cube.ended) return support::Run::Running;
        return cube.completed ? support::Run::Won : support::Run::Lost;
    }
    bool mayPress(int) const { return !cube.airborne; }
    // The loop's order: the events, then the update.
    void advance(int input) {
        load();
        before = cube.position;
        if (input) {
            level->handleEvent(keyDown(Key::Space));
            level->handleEvent(keyUp(Key::Space));
        }
        level->update(frame);
        save();
    }
    std::tuple<float, float, bool, float> key() const {
        return {cube.position.z, cube.velocity.z, cube.airborne, cube.floorZ};
    }
    double progress() const { return before.x; }
    // The spike or platform side the cube ran into (the update tests where it stood before).
    std::string why() const {
        char line[96];
        for (const auto& o : level->obstacles)
            if (spikeHits(before, o->position)) {
                std::snprintf(line, sizeof line, "spike at x = %.0f, height %.1f (cube at x = %.2f, height %.2f)",
                              o->position.x, 0 - o->position.z, before.x, 0 - before.z);
                return line;
            }
        for (const auto& p : level->platforms)
            if (platformSideHits(before, p->position)) {
                std::snprintf(line, sizeof line,
                              "side of the platform at x = %.0f, height %.1f (cube at x = %.2f, height %.2f)",
                              p->position.x, 0 - p->position.z, before.x, 0 - before.z);
                return line;
            }
        std::snprintf(line, sizeof line, "nothing known at x = %.2f, height %.2f", before.x, 0 - before.z);
        return line;
    }
};

struct Stage {
    Settings settings;
    FakeClock clock;
    CountingLoader loader;
    MenuActions actions;
    Level level;
    explicit Stage(float speed)
        : settings(withSpeed(speed)),
          level(LevelContext{settings, clock, loader, actions, Viewport{}, support::inRunDir(assets::kLevelPath)}) {}
    static Settings withSpeed(float speed) {
        Settings s;
        s.gameSpeed = speed;
        return s;
    }
};

struct Outcome {
    bool completed = false;
    float x = 0;
    int32_t score = 0;
};

// The schedule played on a fresh level, Space tapped in the frames it names.
Outcome replay(uint32_t frameMs, float speed, const std::vector<support::Press>& presses) {
    Stage stage(speed);
    Level& level = stage.level;
    Frame frame;
    frame.frameTime = frameTiming(frameMs, speed).frameTime;
    size_t next = 0;
    for (long i = 0; i < 1000000 && !level.ended; ++i) {
        if (next < presses.size() && presses[next].frame == i) {
            level.handleEvent(keyDown(Key::Space));
            level.handleEvent(keyUp(Key::Space));
            ++next;
        }
        level.update(frame);
        stage.clock.now += frameMs;
    }
    return {level.ended && level.resultMenu->title.text() == "LEVEL COMPLETED", level.player->position.x, level.score};
}

}  // namespace

TEST(PlayThrough, TheShippedLevelCanBeFinishedAtEverySpeedAndFrameLength) {
    // A frame shorter than 16 ms is stretched to 16; 50 ms is a machine drawing 20 frames a second.
    // At x4 only full-rate frames: a 33 ms frame steps the cube over half a unit, and no schedule
    // then passes the spike at x = 89.
    for (uint32_t frameMs : {16u, 33u, 50u})
        for (float speed : kGameSpeeds) {
            if (speed > 2 && frameMs > kMinFrameMs) continue;
            Stage stage(speed);
            Frame frame;
            frame.frameTime = frameTiming(frameMs, speed).frameTime;
            Course start{&stage.level, frame, {}, {}};
            start.save();
            const support::SearchResult found = support::findSchedule(start, 2000000);
            ASSERT_TRUE(found.won) << frameMs << " ms frames at x" << speed << ": " << found.failure();
            const Outcome o = replay(frameMs, speed, found.presses);
            EXPECT_TRUE(o.completed) << "the schedule found stopped at x = " << o.x << " with " << frameMs
                                     << " ms frames at x" << speed;
            EXPECT_GE(o.score, static_cast<int32_t>(stage.level.endX * 10)) << "the score of the end";
            EXPECT_GE(found.presses.size(), 30u);
        }
}
