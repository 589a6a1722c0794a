#include <gtest/gtest.h>

#include <cmath>

#include "Cube.h"
#include "TestSupport.h"
#include "Tuning.h"

namespace {

struct CubeTest : ::testing::Test {
    CountingLoader loader;
    Cube cube{{kForwardSpeed, 0, 0}, {0, 0, 0}, loader};
};

}  // namespace

TEST_F(CubeTest, OnTheGroundGravityIsUndoneEveryStep) {
    EXPECT_TRUE(cube.airborne) << "until the first update";
    for (int i = 0; i < 10; ++i) {
        cube.step(16);
        EXPECT_EQ(cube.position.z, 0.0f);
        EXPECT_EQ(cube.velocity.z, 0.0f);
        EXPECT_FALSE(cube.airborne);
    }
    EXPECT_NEAR(cube.position.x, 10 * stepLength(16), 1e-5f) << "at its forward speed";
    EXPECT_EQ(loader.built[ObjectKind::Cube], 1);
}

TEST_F(CubeTest, AJumpRisesAboutTwoAndAHalfAndLandsAfterAboutASecond) {
    cube.step(16);
    ASSERT_TRUE(cube.jump());
    EXPECT_EQ(cube.velocity.z, -kJumpSpeed);
    EXPECT_FALSE(cube.jump()) << "no second jump in the air";
    float peak = 0;
    int steps = 0;
    while (cube.airborne && steps < 1000) {
        cube.step(16);
        peak = std::max(peak, -cube.position.z);
        ++steps;
    }
    EXPECT_LT(peak, jumpHeight());
    EXPECT_GT(peak, jumpHeight() - 0.1f);
    EXPECT_NEAR(steps * 0.016, jumpAirTime(), 0.05);
    EXPECT_EQ(cube.position.z, 0.0f);
    EXPECT_TRUE(cube.jump()) << "landed: it can jump again";
}

TEST_F(CubeTest, StandsOnItsFloorAndFallsWhenTheFloorGoes) {
    cube.position.z = -2;
    cube.floorZ = -2;
    cube.step(16);
    EXPECT_EQ(cube.position.z, -2.0f);
    EXPECT_FALSE(cube.airborne);
    cube.floorZ = 0;  // off the platform's end
    cube.step(16);
    EXPECT_TRUE(cube.airborne);
    EXPECT_GT(cube.velocity.z, 0.0f) << "falls from rest";
    EXPECT_NEAR(cube.velocity.z, 16 * kGravity / kMsPerSecond, 1e-6f) << "one step of gravity";
}

TEST_F(CubeTest, StretchFollowsTheVerticalSpeed) {
    struct Case {
        bool airborne;
        float vz, stretch;
    } cases[] = {
        {false, 0, 1},
        {true, -kJumpSpeed, 1},
        {true, 0, float(1 + kStretchPerSqrtSpeed * std::sqrt(kJumpSpeed))},
        {true, kJumpSpeed - 4, float(1 + kStretchPerSqrtSpeed * 2)},
        {true, kJumpSpeed + 7, float(1 - kStretchPerSqrtSpeed * std::sqrt(7.0))},
    };
    for (const Case& c : cases) {
        cube.airborne = c.airborne;
        cube.velocity.z = c.vz;
        EXPECT_NEAR(cube.stretch(), c.stretch, 1e-6f) << c.vz;
    }
}
