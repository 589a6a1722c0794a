#include <gtest/gtest.h>

#include <cmath>

#include "PieceSet.h"
#include "Runner.h"
#include "TempCourse.h"
#include "Tuning.h"

namespace {

// One playing frame's physics, with the probe moved afterwards as the game does.
void frame(Runner& r, PieceSet& set, bool fast) {
    stepRunner(r, fast, set);
    set.probeX = r.x;
    set.probeY = r.y;
}

struct Flight {
    int frames;
    float distance, top;
};

// Frames from a jump on the flat until the runner stands again.
Flight jump(bool fast) {
    TempCourse file("");
    PieceSet set(file.path());
    Runner r;
    r.jumpState = JumpState::Jumping;
    Flight f{0, 0, 0};
    do {
        frame(r, set, fast);
        ++f.frames;
        f.top = std::max(f.top, r.y);
    } while (r.jumpState != JumpState::OnGround && f.frames < 1000);
    f.distance = r.x;
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.groundLevel, 0);
    return f;
}

}  // namespace

TEST(Runner, AJumpRisesTwoAndCovers4Point4) {
    Flight slow = jump(false), fast = jump(true);
    EXPECT_NEAR(slow.frames, 80, 1);
    EXPECT_NEAR(fast.frames, 40, 1);
    EXPECT_NEAR(slow.top, 2.0f, 0.01f);
    EXPECT_NEAR(fast.top, 2.0f, 0.01f);
    EXPECT_NEAR(slow.distance, 4.4f, 0.06f);
    EXPECT_NEAR(fast.distance, 4.4f, 0.11f);
}

TEST(Runner, StandingStillOnTheGroundStaysThere) {
    TempCourse file("");
    PieceSet set(file.path());
    Runner r;
    for (int i = 0; i < 10; ++i) frame(r, set, true);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.jumpState, JumpState::OnGround);
    EXPECT_NEAR(r.x, 1.1f, 1e-4f);
}

TEST(Runner, WalkingOffATallColumnFallsToTheGround) {
    TempCourse file("B 10 0 0 2");
    PieceSet set(file.path());
    Runner r;
    r.x = set.probeX = 10;
    r.y = set.probeY = 3;
    r.groundLevel = 3;
    int onTop = 0, falling = 0;
    while (r.jumpState != JumpState::Falling && onTop < 100) {
        frame(r, set, true);
        ++onTop;
        if (r.jumpState == JumpState::OnGround) {
            ASSERT_EQ(r.y, 3) << "stands on the top, at x " << r.x;
        }
    }
    EXPECT_GT(r.x, 10.5f);  // past the edge
    EXPECT_EQ(r.groundLevel, 3);
    EXPECT_EQ(r.jumpClock, tuning::kEdgeFallClock);
    while (r.jumpState == JumpState::Falling && falling < 100) {
        frame(r, set, true);
        ++falling;
    }
    EXPECT_EQ(r.jumpState, JumpState::OnGround);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.groundLevel, 0);
    // The frames the clock takes from the edge's value to the clock of a fall of 3.
    EXPECT_EQ(falling, std::ceil((tuning::fallClock(3) - tuning::kEdgeFallClock) / tuning::kFastClockStep));
}

TEST(Runner, ALandingOnABlockTopStaysThere) {
    TempCourse file("B 10 0 0 0");
    PieceSet set(file.path());
    Runner r;
    r.x = set.probeX = 6.5f;
    r.jumpState = JumpState::Jumping;
    for (int i = 0; i < 40 && r.jumpState == JumpState::Jumping; ++i) {
        frame(r, set, true);
        ASSERT_NE(set.contact(), -1) << "touched the block's side at x " << r.x;
    }
    EXPECT_EQ(r.jumpState, JumpState::OnGround);
    EXPECT_EQ(r.groundLevel, 1);
    EXPECT_GT(r.x, 9.5f);
    EXPECT_LT(r.x, 10.5f);
    // Caught above the top: the landed clock, and the next frame sinks by it and is pulled up.
    ASSERT_GT(r.y, 1);
    EXPECT_EQ(r.jumpClock, tuning::kLandedClock);
    frame(r, set, true);
    EXPECT_EQ(r.y, 1);
    EXPECT_EQ(r.jumpState, JumpState::OnGround);
    EXPECT_EQ(r.jumpClock, 0);
}

TEST(Runner, RestartPutsEverythingBack) {
    Runner r{12, 2, JumpState::Jumping, 1.5f, -40, 2};
    restartRun(r);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.jumpState, JumpState::OnGround);
    EXPECT_EQ(r.jumpClock, 0);
    EXPECT_EQ(r.spin, 0);
    EXPECT_EQ(r.groundLevel, 0);
}

TEST(Runner, RollsInTheAirAndSquaresUpOnTheGround) {
    struct Case {
        int spin;
        JumpState jumpState;
        bool fast;
        int expected;
    };
    const JumpState ground = JumpState::OnGround;
    const Case cases[] = {
        {0, JumpState::Jumping, true, -4},
        {0, JumpState::Falling, false, -2},  // forward roll in the air
        {0, ground, true, 0},
        {-90, ground, true, -90},  // square: stays
        {-30, ground, true, -32},
        {-30, ground, false, -31},  // rolls on to -90
        {30, ground, false, 29},
        {50, ground, true, 52},  // positive: the nearer side of 45
        {-89, ground, true, -90},
        {89, ground, true, 90},
        {1, ground, true, 0},  // stops exactly square
    };
    for (const Case& c : cases) {
        int spin = c.spin;
        advanceSpin(spin, c.jumpState, c.fast);
        EXPECT_EQ(spin, c.expected) << c.spin << " state " << static_cast<int>(c.jumpState) << " fast " << c.fast;
    }
}

TEST(Runner, AnOddAngleComesToRestWhenFast) {
    int spin = -101;  // left by the slow roll, then the speed changed
    for (int i = 0; i < 100; ++i) advanceSpin(spin, JumpState::OnGround, true);
    EXPECT_EQ(spin, -180);
}
