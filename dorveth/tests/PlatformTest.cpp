#include <gtest/gtest.h>

#include <cmath>

#include "Platform.h"
#include "World.h"

TEST(PlatformOutline, TwoWideFromTheCentreLineToTheTop) {
    const Outline platform = Platform(134, 3, 0).outline();
    const Outline wantPlatform = {{133, 4}, {135, 4}, {135, 3}, {133, 3}};
    ASSERT_EQ(platform.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(platform[i].x, wantPlatform[i].x);
        EXPECT_EQ(platform[i].y, wantPlatform[i].y);
    }
}

class PlatformCollide : public ::testing::Test {
protected:
    World w;
    Platform platform{134, 3, 0};
    Player& p = *w.player;
};

TEST_F(PlatformCollide, RunningIntoItsSideKills) {
    p.x = 132;  // dx = 2, dy = 0
    p.y = 3;
    platform.collide(p, w);
    EXPECT_TRUE(w.dead);
}

TEST_F(PlatformCollide, FallingOntoItLands) {
    p.x = 133;  // dx = 1, dy = 2
    p.y = 5;
    p.angle = 80;
    p.verticalSpeed = -10;
    platform.collide(p, w);
    EXPECT_FALSE(w.dead);
    EXPECT_EQ(p.y, 5.00001f);
    EXPECT_EQ(p.verticalSpeed, 0.0f);
    EXPECT_EQ(p.angle, 90.0f);
    EXPECT_TRUE(p.canJump);
}

TEST_F(PlatformCollide, TurnedCornerIsLiftedOntoTheTop) {
    p.x = 134;
    p.y = 5.3f;  // more than 2.2 above the centre line: only the lowest corner touches
    p.angle = 45;
    p.verticalSpeed = -10;
    platform.collide(p, w);
    EXPECT_FALSE(w.dead);
    EXPECT_NEAR(p.y, 4.00001f + std::sqrt(2.0f), 1e-4);  // the bottom corner rests on y = 4
    EXPECT_EQ(p.angle, 45.0f);
    EXPECT_EQ(p.verticalSpeed, 0.0f);
}

TEST_F(PlatformCollide, ClearOfItNothingHappens) {
    p.x = 130;
    p.y = 1;
    p.verticalSpeed = -10;
    platform.collide(p, w);
    EXPECT_FALSE(w.dead);
    EXPECT_EQ(p.y, 1.0f);
    EXPECT_EQ(p.verticalSpeed, -10.0f);
}
