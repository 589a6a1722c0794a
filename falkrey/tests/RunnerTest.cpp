#include <gtest/gtest.h>

#include <cmath>

#include "PieceSet.h"
#include "Runner.h"
#include "TempCourse.h"
#include "Tuning.h"

namespace {

// One playing frame's physics, with the probe moved afterwards as the game does.
void frame(Runner& r, PieceSet& set, bool fast) {
    stepRunner(r, tuning::speedOf(fast), set);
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

TEST(Runner, AJumpRisesAndCoversWhatTheTuningSays) {
    using namespace tuning;
    for (bool fast : {false, true}) {
        const Speed& speed = speedOf(fast);
        const Flight f = jump(fast);
        EXPECT_NEAR(f.frames, jumpFrames(speed), 1) << "fast " << fast;
        EXPECT_NEAR(f.top, kJumpHeight, 0.01) << "fast " << fast;
        EXPECT_NEAR(f.distance, jumpLength(speed), speed.advance) << "fast " << fast;
    }
}

TEST(Runner, StandingStillOnTheGroundStaysThere) {
    TempCourse file("");
    PieceSet set(file.path());
    Runner r;
    const int frames = 10;
    for (int i = 0; i < frames; ++i) frame(r, set, true);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.jumpState, JumpState::OnGround);
    EXPECT_NEAR(r.x, frames * tuning::kFastAdvance, 1e-4);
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
    using tuning::kFast, tuning::kSlow, tuning::kQuarterTurn;
    struct Case {
        int spin;
        JumpState jumpState;
        const tuning::Speed& speed;
        int expected;
    };
    const JumpState ground = JumpState::OnGround;
    const Case cases[] = {
        {0, JumpState::Jumping, kFast, -kFast.airRoll},
        {0, JumpState::Falling, kSlow, -kSlow.airRoll},  // forward roll in the air
        {0, ground, kFast, 0},
        {-kQuarterTurn, ground, kFast, -kQuarterTurn},  // square: stays
        {-30, ground, kFast, -30 - kFast.groundRoll},
        {-30, ground, kSlow, -30 - kSlow.groundRoll},  // rolls on to the next square below
        {30, ground, kSlow, 30 - kSlow.groundRoll},
        {50, ground, kFast, 50 + kFast.groundRoll},  // positive: the nearer side of the half turn
        {1 - kQuarterTurn, ground, kFast, -kQuarterTurn},
        {kQuarterTurn - 1, ground, kFast, kQuarterTurn},
        {1, ground, kFast, 0},  // stops exactly square
    };
    for (const Case& c : cases) {
        int spin = c.spin;
        advanceSpin(spin, c.jumpState, c.speed);
        EXPECT_EQ(spin, c.expected) << c.spin << " state " << static_cast<int>(c.jumpState) << " air roll "
                                    << c.speed.airRoll;
    }
}

TEST(Runner, AnOddAngleComesToRestWhenFast) {
    int spin = -101;  // left by the slow roll, then the speed changed
    for (int i = 0; i < 100; ++i) advanceSpin(spin, JumpState::OnGround, tuning::kFast);
    EXPECT_EQ(spin, -2 * tuning::kQuarterTurn);
}
