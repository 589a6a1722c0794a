#include <gtest/gtest.h>

#include <cmath>

#include "Platform.h"
#include "World.h"

TEST(Platform, OutlineIsTwoWideFromTheCentreLineToTheTop) {
    const Outline platform = Platform(134, 3, 0).outline();
    const Outline wantPlatform = {{133, 4}, {135, 4}, {135, 3}, {133, 3}};
    ASSERT_EQ(platform.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(platform[i].x, wantPlatform[i].x);
        EXPECT_EQ(platform[i].y, wantPlatform[i].y);
    }
}

class PlatformTest : public ::testing::Test {
protected:
    World w;
    Platform platform{134, 3, 0};
    Player& p = *w.player;
};

TEST_F(PlatformTest, RunningIntoItsSideKills) {
    p.x = 132;  // dx = 2, dy = 0
    p.y = 3;
    platform.collide(p, w);
    EXPECT_TRUE(w.dead);
}

TEST_F(PlatformTest, FallingOntoItLands) {
    p.x = 133;  // dx = 1, dy = 2
    p.y = 5;
    p.angle = 80;
    p.verticalSpeed = -10;
    platform.collide(p, w);
    EXPECT_FALSE(w.dead);
    EXPECT_EQ(p.y, platform.y + kLandedHeight);
    EXPECT_EQ(p.verticalSpeed, 0.0f);
    EXPECT_EQ(p.angle, 90.0f);
    EXPECT_TRUE(p.canJump);
}

// Meeting the platform, the player lands when it is at least as far above the centre line
// as it is in front of the centre, and crashes otherwise.
TEST_F(PlatformTest, FrontDistanceAgainstHeightDecides) {
    struct Case {
        float x, y;
        bool dead;
    } cases[] = {
        {133, 4, false},  // dx = 1, dy = 1: lands
        {133, 3.9f, true},
        {133.5f, 3.5f, false},  // dx = dy = 0.5
        {133.5f, 3.4f, true},
    };
    for (const Case& c : cases) {
        World world;
        Player& q = *world.player;
        q.x = c.x;
        q.y = c.y;
        q.verticalSpeed = -10;
        platform.collide(q, world);
        EXPECT_EQ(world.dead, c.dead) << c.x << ", " << c.y;
        if (!c.dead) {
            EXPECT_EQ(q.y, platform.y + kLandedHeight) << c.x << ", " << c.y;
            EXPECT_EQ(q.verticalSpeed, 0.0f);
        }
    }
}

// A turned cube more than 2.2 above the centre line keeps its angle and rests on its corner;
// at 2.2 or less it is set square on the top. No float lies exactly 2.2 above 3, so the
// cases sit one float either side of it.
TEST_F(PlatformTest, TwoPointTwoAboveTheCentreLineDecidesHowItLands) {
    const float reach = static_cast<float>(platform.y + kUprightLandingReach);
    struct Case {
        float y;
        bool snapped;
    } cases[] = {
        {reach, true},  // just below 5.2
        {std::nextafter(reach, 6.0f), false},
        {4.9f, true},
        {5.25f, false},
    };
    for (const Case& c : cases) {
        World world;
        Player& q = *world.player;
        q.x = 134;
        q.y = c.y;
        q.angle = 45;
        platform.collide(q, world);
        ASSERT_FALSE(world.dead) << c.y;
        ASSERT_TRUE(q.canJump) << c.y;
        if (c.snapped) {
            EXPECT_EQ(q.angle, 90.0f) << c.y;
            EXPECT_EQ(q.y, platform.y + kLandedHeight) << c.y;
        } else {
            EXPECT_EQ(q.angle, 45.0f) << c.y;
            EXPECT_NEAR(q.y, platform.y + kLiftedCornerHeight + std::sqrt(2.0f), 1e-4) << c.y;
        }
    }
}

TEST_F(PlatformTest, TurnedCornerIsLiftedOntoTheTop) {
    p.x = 134;
    p.y = 5.3f;  // more than 2.2 above the centre line: only the lowest corner touches
    p.angle = 45;
    p.verticalSpeed = -10;
    platform.collide(p, w);
    EXPECT_FALSE(w.dead);
    EXPECT_NEAR(p.y, platform.y + kLiftedCornerHeight + std::sqrt(2.0f), 1e-4);  // the bottom corner rests on y = 4
    EXPECT_EQ(p.angle, 45.0f);
    EXPECT_EQ(p.verticalSpeed, 0.0f);
}

TEST_F(PlatformTest, ClearOfItNothingHappens) {
    p.x = 130;
    p.y = 1;
    p.verticalSpeed = -10;
    platform.collide(p, w);
    EXPECT_FALSE(w.dead);
    EXPECT_EQ(p.y, 1.0f);
    EXPECT_EQ(p.verticalSpeed, -10.0f);
}
