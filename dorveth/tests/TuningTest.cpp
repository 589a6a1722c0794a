#include <gtest/gtest.h>

#include "Tuning.h"

// The quantities the run is tuned by, worked out by hand from its constants: a jump of 5
// over 0.75 s starts at 4 * 5 / 0.75 and is pulled back by 8 * 5 / 0.75^2; at 15.45 a
// second it covers 15.45 * 0.75 at every speed factor, and turns 240 * 0.75 degrees.
TEST(Tuning, DerivedQuantities) {
    struct Case {
        const char* what;
        float value, expected;
    } cases[] = {
        {"jump speed", kJumpSpeed, 26.666667f},
        {"gravity", kGravity, -71.111111f},
        {"jump peak", jumpPeak(), 5.0f},
        {"air time at half speed", airTime(0.5f), 1.5f},
        {"air time at normal speed", airTime(1.0f), 0.75f},
        {"air time at double speed", airTime(2.0f), 0.375f},
        {"jump length at half speed", jumpLength(0.5f), 11.5875f},
        {"jump length at normal speed", jumpLength(1.0f), 11.5875f},
        {"jump length at double speed", jumpLength(2.0f), 11.5875f},
        {"turn of a jump in degrees", jumpTurn(), 180.0f},
        {"landed centre above a platform's centre line", kLandedHeight, 2.00001f},
        {"lifted corner above a platform's centre line", kLiftedCornerHeight, 1.00001f},
        {"rest height of the cube", 0.5f * kPlayerSize, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-4f) << c.what;
}

// A jump that lands upright on a platform top reaches it with room to spare: the upright
// reach lies between the landed height and the jump's peak over a platform's base.
TEST(Tuning, UprightReachLiesBetweenTheLandingAndThePeak) {
    EXPECT_GT(kUprightLandingReach, kLandedHeight);
    EXPECT_LT(kUprightLandingReach, kLandedHeight + jumpPeak());
}
