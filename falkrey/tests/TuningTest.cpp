#include <gtest/gtest.h>

#include "Tuning.h"

using namespace tuning;

// Each number worked out by hand from the base constants: a jump rises at 2 and is pulled
// back at 1 per unit of clock, the clock steps 0.1 (fast) or 0.05 (slow) a frame of 16 ms.
TEST(Tuning, DerivedQuantities) {
    const struct {
        const char* what;
        double value, expected;
    } cases[] = {
        {"slow advance per frame", kSlowAdvance, 0.055},
        {"slow clock step per frame", kSlowClockStep, 0.05},
        {"clock at the top of a jump", kJumpApexClock, 2},
        {"jump height", kJumpHeight, 2},
        {"clock from take-off to landing", kJumpClock, 4},
        {"frames in the air, fast", jumpFrames(kFast), 40},
        {"frames in the air, slow", jumpFrames(kSlow), 80},
        {"jump length, fast", jumpLength(kFast), 4.4},
        {"jump length, slow", jumpLength(kSlow), 4.4},
        {"seconds in the air, fast", jumpSeconds(kFast), 0.64},
        {"seconds in the air, slow", jumpSeconds(kSlow), 1.28},
        {"roll during a jump, fast", jumpRoll(kFast), 160},
        {"roll during a jump, slow", jumpRoll(kSlow), 160},
        {"run speed, fast", runSpeed(kFast), 6.875},
        {"run speed, slow", runSpeed(kSlow), 3.4375},
        {"seconds to the finish, fast", courseSeconds(kFast), 235 / 6.875},
        {"seconds to the finish, slow", courseSeconds(kSlow), 235 / 3.4375},
        {"clock of a fall from a jump's top", fallClock(kJumpHeight), 2},
        {"clock of a fall from level 3", fallClock(3), 2.449489742783178},
        {"death distance before a block", kDeathDistance, 1.1},
        {"rise halfway up a jump", jumpRise(1), 1.5},
        {"drop after a clock of 3", fallBy(3), 4.5},
        {"frame, milliseconds", kFrameMillis, 16},
        {"fast advance per frame", kFastAdvance, 0.11},
        {"fast clock step per frame", kFastClockStep, 0.1},
        {"clock after landing on a top", kLandedClock, 0.1f},
        {"clock after walking off an edge", kEdgeFallClock, 0.1f},
        {"contact reach", kContactReach, 0.6},
        {"height of a block's deadly front and a spike's edge", kDeadlyEdgeHeight, 0.4},
        {"height of a block", kPieceHeight, 1},
        {"the finish", kWinX, 235},
        {"fast roll in the air, degrees", kFastAirRoll, 4},
        {"fast roll squaring up, degrees", kFastGroundRoll, 2},
        {"slow roll in the air, degrees", kSlowAirRoll, 2},
        {"slow roll squaring up, degrees", kSlowGroundRoll, 1},
        {"square angle, degrees", kQuarterTurn, 90},
        {"orbit turn per frame, radians", kOrbitStep, 0.05},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-9) << c.what;
}
