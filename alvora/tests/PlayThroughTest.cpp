// The shipped level can be finished: the real rules, stepped as the game steps them, with
// Space pressed at each of these distances, reach "LEVEL COMPLETED" at every game speed a
// person is likely to play, and still do with every press a little early or late.
#include <gtest/gtest.h>

#include "Assets.h"
#include "FrameStep.h"
#include "Level.h"
#include "TestSupport.h"

namespace {

const float kJumpAt[] = {13.8f,  23.7f,  33.7f,  44.3f,  53.8f,  62.8f,  69.4f,  77.0f,  84.8f,  100.8f, 106.0f,
                         112.0f, 117.6f, 123.7f, 134.3f, 140.8f, 146.8f, 156.3f, 162.8f, 168.8f, 179.8f, 185.4f,
                         190.4f, 198.8f, 204.7f, 210.1f, 215.3f, 221.3f, 226.6f, 233.7f, 248.3f, 254.8f, 267.8f,
                         274.2f, 280.8f, 286.8f, 296.2f, 302.8f, 307.8f, 318.3f, 324.7f, 330.3f};

struct Outcome {
    bool completed = false;
    float x = 0;
    int32_t score = 0;
};

// Space is tapped once at the first frame past each distance: a tap while in the air is lost.
Outcome play(uint32_t frameMs, float speed, float early) {
    Settings settings;
    settings.gameSpeed = speed;
    FakeClock clock;
    CountingLoader loader;
    MenuActions actions;
    Level level(
        LevelContext{settings, clock, loader, actions, Viewport{}, std::string(RUN_DIR) + "/" + assets::kLevelPath});
    Frame frame;
    frame.frameTime = frameTiming(frameMs, speed).frameTime;
    size_t next = 0;
    for (int i = 0; i < 100000 && !level.ended; ++i) {
        if (next < std::size(kJumpAt) && level.player->position.x >= kJumpAt[next] - early) {
            level.handleEvent(keyDown(Key::Space));
            level.handleEvent(keyUp(Key::Space));
            ++next;
        }
        level.update(frame);
        clock.now += frameMs;
    }
    return {level.ended && level.resultMenu->title.text() == "LEVEL COMPLETED", level.player->position.x, level.score};
}

}  // namespace

TEST(PlayThrough, TheShippedLevelCanBeFinished) {
    struct Case {
        uint32_t frameMs;
        float speed;
    } cases[] = {{16, 1}, {16, 2}, {33, 1}, {16, 0.5f}};
    for (const Case& c : cases)
        for (float early : {0.0f, 0.25f, -0.25f}) {
            const Outcome o = play(c.frameMs, c.speed, early);
            EXPECT_TRUE(o.completed) << "stopped at x = " << o.x << " with " << c.frameMs << " ms frames at x"
                                     << c.speed << ", pressing " << early << " early";
            if (o.completed) {
                EXPECT_GE(o.score, 3480);
            }
        }
}
