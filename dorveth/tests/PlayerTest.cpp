#include <gtest/gtest.h>

#include <cmath>

#include "World.h"

namespace {

void expectOutline(const Outline& got, const Outline& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-5) << "corner " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-5) << "corner " << i;
    }
}

// A new player needs a frame with a downward speed before it stands on the floor.
void settle(World& w) {
    for (int i = 0; i < 3; ++i) w.player->update(w);
    ASSERT_TRUE(w.player->canJump);
}

}  // namespace

TEST(Player, OutlineIsTheSquareTurnedClockwise) {
    Player p;
    p.x = 10;
    p.y = 1;
    expectOutline(p.outline(), {{9, 2}, {11, 2}, {11, 0}, {9, 0}});
    p.angle = 90;  // the top-left corner goes to the top right
    expectOutline(p.outline(), {{11, 2}, {11, 0}, {9, 0}, {9, 2}});
    p.angle = 45;  // a diamond standing on a corner
    const float r = std::sqrt(2.0f);
    expectOutline(p.outline(), {{10, 1 + r}, {10 + r, 1}, {10, 1 - r}, {10 - r, 1}});
}

TEST(Player, RestsOnTheFloorWithTheFallCapped) {
    World w;
    w.dt = 1.0f / 60;
    Player& p = *w.player;
    for (int i = 0; i < 120; ++i) p.update(w);
    EXPECT_EQ(p.y, 0.5f * kPlayerSize);
    EXPECT_EQ(p.verticalSpeed, -kJumpSpeed);
    EXPECT_TRUE(p.onFloor);
    EXPECT_TRUE(p.canJump);
    EXPECT_EQ(p.angle, 0.0f);
}

TEST(Player, JumpPeaksFiveUpAfterThreeEighthsOfASecond) {
    World w;
    w.dt = 0.001f;
    Player& p = *w.player;
    settle(w);
    p.jump();
    EXPECT_TRUE(p.spinning);
    float peak = 0, peakTime = 0;
    for (int i = 1; i <= 700; ++i) {
        p.update(w);
        if (p.y > peak) {
            peak = p.y;
            peakTime = i * w.dt;
        }
    }
    EXPECT_NEAR(peak - 0.5f * kPlayerSize, kJumpHeight, 0.05f);
    EXPECT_NEAR(peakTime, airTime(1.0f) / 2, 0.005f);
    EXPECT_NEAR(p.angle, kSpinRate * 0.7f, 1.0f);  // 0.7 s of the spin, not yet down
    for (int i = 0; i < 100; ++i) p.update(w);
    EXPECT_EQ(p.y, 0.5f * kPlayerSize);
    EXPECT_EQ(p.angle, 180.0f);  // snapped on the floor
}

TEST(Player, NoSecondJumpInTheAir) {
    World w;
    w.dt = 1.0f / 60;
    Player& p = *w.player;
    settle(w);
    p.jump();
    EXPECT_EQ(p.verticalSpeed, p.jumpSpeed);
    for (int i = 0; i < 10; ++i) p.update(w);
    const float speed = p.verticalSpeed;
    p.jump();
    EXPECT_EQ(p.verticalSpeed, speed);
    EXPECT_FALSE(p.canJump);
}

TEST(Player, OneJumpLeftAfterRunningOffAPlatform) {
    World w;
    w.dt = 1.0f / 60;
    Player& p = *w.player;
    // Standing on the last platform of the row at 134..140, then running past its end.
    w.distance = 139;
    p.x = 139;
    p.y = 3 + kLandedHeight;
    p.verticalSpeed = 0;
    for (int i = 0; i < 30 && p.x < 143.5f; ++i) {
        w.distance += 0.25f;
        p.update(w);
        ASSERT_FALSE(w.dead);
    }
    ASSERT_GT(p.y, 2.0f);  // in the air, past the platform
    EXPECT_FALSE(p.onFloor);
    EXPECT_TRUE(p.canJump);
    p.jump();
    EXPECT_EQ(p.verticalSpeed, p.jumpSpeed);
    p.update(w);
    const float speed = p.verticalSpeed;
    p.jump();
    EXPECT_EQ(p.verticalSpeed, speed);
}

TEST(Player, ATurnedCubeIsLiftedOffTheFloorByItsLowestCorner) {
    struct Case {
        float angle, y;
        bool onFloor;
    } cases[] = {
        {0, 1, false},                 // square on its face: no lift
        {45, std::sqrt(2.0f), false},  // on its corner
        {30, std::cos(0.5236f) + std::sin(0.5236f), false},
        {90, 1, false},
    };
    for (const Case& c : cases) {
        World w;
        w.dt = 0.01f;
        Player& p = *w.player;
        p.angle = c.angle;  // not spinning: the angle stays as it is
        p.verticalSpeed = 0;
        p.update(w);
        EXPECT_NEAR(p.y, c.y, 1e-4) << "angle " << c.angle;
        EXPECT_EQ(p.onFloor, c.onFloor) << "angle " << c.angle;
        EXPECT_EQ(p.angle, c.angle);
    }
}

TEST(Player, ExactlyAtRestHeightWithoutFallingIsNoLanding) {
    World w;
    w.dt = 0.02f;
    Player& p = *w.player;  // fresh: y = 1, vertical speed 0
    p.update(w);
    EXPECT_EQ(p.y, 1.0f);
    EXPECT_FALSE(p.onFloor);
    EXPECT_FALSE(p.canJump);
    p.update(w);  // now falling: lands
    EXPECT_EQ(p.y, 1.0f);
    EXPECT_TRUE(p.onFloor);
    EXPECT_TRUE(p.canJump);
}
