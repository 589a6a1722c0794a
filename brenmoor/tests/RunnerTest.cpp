#include <gtest/gtest.h>

#include "Course.h"
#include "LoopState.h"
#include "Runner.h"
#include "TestSupport.h"

namespace {

struct World {
    Course course{noTextures()};
    Runner runner{noTextures()};
};

const RunConditions kRunning;  // nothing frozen, normal speed

RunConditions runningAt(Speed speed) {
    RunConditions run;
    run.speed = speed;
    return run;
}

}  // namespace

TEST(Runner, StartsAtTheOriginWithFiveLivesAndItsTexture) {
    RecordingLoader rec;
    Runner r(rec.loader());
    EXPECT_EQ(rec.paths, std::vector<std::string>{"../texturas/tessel.png"});
    EXPECT_EQ(r.texture, 1u);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.vy, 0);
    EXPECT_EQ(r.lives, 5);
}

TEST(Runner, UpdateMovesBySpeedFactorAndRestsOnTheGround) {
    const float dt = 0.1f;
    for (Speed speed : {Speed::Slow, Speed::Normal, Speed::Fast}) {
        const float factor = speedFactor(speed);
        World w;
        w.runner.update(dt, runningAt(speed), w.course);
        EXPECT_FLOAT_EQ(w.runner.x, dt * kRunSpeed * factor) << factor;
        EXPECT_EQ(w.runner.y, 0) << factor;
        EXPECT_FLOAT_EQ(w.runner.vy, -dt * kGravity * factor) << "resting vy, factor " << factor;
        // The jump test holds between steps, and a jump from rest is close to the jump speed.
        jump(w.runner, w.course);
        EXPECT_FLOAT_EQ(w.runner.vy, kJumpSpeed - dt * kGravity * factor) << factor;
    }
}

TEST(Runner, NothingMovesWhileOverPausedOrWon) {
    World w;
    w.runner.vy = 3;
    RunConditions over, paused, won;
    over.gameOver = true;
    paused.paused = true;
    won.won = true;
    for (const RunConditions& run : {over, paused, won}) w.runner.update(0.5f, run, w.course);
    EXPECT_EQ(w.runner.x, 0);
    EXPECT_EQ(w.runner.y, 0);
    EXPECT_EQ(w.runner.vy, 3);
}

TEST(Runner, CeilingAtEightTurnsTheRunnerDown) {
    World w;
    const float dt = 0.1f;
    w.runner.y = kCeiling - 0.1f;
    w.runner.vy = 5;
    w.runner.update(dt, kRunning, w.course);
    const float top = kCeiling - 0.1f + 5 * dt;
    EXPECT_FLOAT_EQ(w.runner.y, top);
    EXPECT_FLOAT_EQ(w.runner.vy, kCeilingSpeed - dt * kGravity);
    w.runner.update(dt, kRunning, w.course);
    EXPECT_LT(w.runner.y, top);
}

TEST(Runner, LandsOnACubeAndFallsOffItsFarSide) {
    World w;
    w.runner.x = 19.9f;
    w.runner.y = 1.05f;
    w.runner.vy = -2;
    w.runner.update(0.1f, kRunning, w.course);
    EXPECT_EQ(w.runner.y, 1) << "landed on the single cube at cell 20";
    EXPECT_FLOAT_EQ(w.runner.vy, -0.1f * kGravity);

    w.runner.x = 21.0f;  // cells 21 and 22 are empty
    for (int i = 0; i < 20 && w.runner.y > 0; ++i) w.runner.update(0.05f, kRunning, w.course);
    EXPECT_EQ(w.runner.y, 0);
}

TEST(Runner, SlowSpeedJumpsAsFarInTwiceTheTime) {
    auto flight = [](Speed speed, int& steps) {
        World w;
        w.runner.update(0.01f, runningAt(speed), w.course);
        float start = w.runner.x;
        jump(w.runner, w.course);
        steps = 0;
        do {
            w.runner.update(0.01f, runningAt(speed), w.course);
            ++steps;
        } while (w.runner.y > 0);
        return w.runner.x - start;
    };
    int slowSteps = 0, normalSteps = 0;
    float slow = flight(Speed::Slow, slowSteps), normal = flight(Speed::Normal, normalSteps);
    EXPECT_NEAR(slow, normal, 0.05f);
    EXPECT_NEAR(normal, jumpLength(), 0.1f);
    EXPECT_NEAR(slowSteps, 2 * normalSteps, 3);
}

TEST(Runner, HitsTheSideOfTheFirstSpikeFromCloseBy) {
    World w;
    w.runner.x = 8.9f;
    EXPECT_TRUE(w.runner.hits(w.course));
    w.runner.x = 8.85f;
    EXPECT_FALSE(w.runner.hits(w.course));
    w.runner.x = 8.9f;
    w.runner.y = 1;  // level with the spike's top: the front test passes
    EXPECT_FALSE(w.runner.hits(w.course));
}

TEST(Runner, UnderneathOnlySpikesKill) {
    World w;
    struct {
        float x, y;
        bool hit;
        const char* what;
    } cases[] = {
        {9.5f, 1.05f, true, "over one spike, less than 0.1 above it"},
        {9.5f, 1.2f, false, "over one spike, high enough"},
        {19.5f, 1.0f, false, "on one cube"},
        {24.5f, 1.0f, false, "half on a cube, half on a spike"},
        {88.5f, 1.0f, true, "on two spikes"},
        {88.5f, 1.2f, false, "above two spikes"},
        {3, 0, false, "nothing around"},
    };
    for (const auto& k : cases) {
        w.runner.x = k.x;
        w.runner.y = k.y;
        EXPECT_EQ(w.runner.hits(w.course), k.hit) << k.what;
    }
}

TEST(Runner, ComingDownOnTheFourSpikesIsFatal) {
    World w;
    w.runner.x = 88.3f;
    w.runner.y = 2;
    w.runner.vy = -3;
    EXPECT_FALSE(w.runner.hits(w.course));
    for (int i = 0; i < 10 && w.runner.y > 1; ++i) w.runner.update(0.05f, kRunning, w.course);
    EXPECT_EQ(w.runner.y, 1) << "landed on the spikes' top";
    EXPECT_TRUE(w.runner.hits(w.course));
}
