#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "Level.h"
#include "Physics.h"
#include "RecordingMusic.h"
#include "RunSteps.h"

namespace {

constexpr float kDt = kNormalSpeed / 60;  // normal speed at 60 frames a second

struct Course {
    GameState s;
    RecordingMusic music;
    Course() { buildLevel(s, music); }
    // Puts the player at world scroll w and height h.
    void at(float w, float h) {
        s.worldScroll = w;
        s.heightShift = -h;
    }
};

// A level of nothing but the given spikes and platforms, the player on the ground at scroll 0.
struct Fixture {
    GameState s;
    RecordingMusic music;
    Fixture(std::vector<SpikeRecord> spikes, std::deque<BoxRecord> platforms) {
        buildLevel(s, music);
        s.spikes = std::move(spikes);
        s.platforms = std::move(platforms);
    }
};

SpikeRecord spikeAt(float x, float radius, float height) {
    SpikeRecord k;
    k.x = x;
    k.radius = radius;
    k.height = height;
    return k;
}

}  // namespace

TEST(Physics, FirstSpikeKillsWhileItsLeftEdgeIsWithinThePlayer) {
    // The spike at 9.54 has its left base edge at 9.14 and its tip at 0.8.
    const struct {
        float edge, height;
        bool dies;
    } cases[] = {{0.59f, 0, true},   {0.01f, 0, true},     {0.3f, 0.79f, true}, {0.65f, 0, false},
                 {-0.01f, 0, false}, {0.3f, 0.81f, false}, {0.3f, 1.5f, false}};
    for (const auto& c : cases) {
        Course r;
        r.at(c.edge - 9.14f, c.height);
        EXPECT_EQ(collisionStep(r.s, r.music), c.dies) << "edge " << c.edge << " height " << c.height;
        if (c.dies) {
            EXPECT_EQ(r.s.worldScroll, 0) << "a death rebuilds the level";
        }
    }
}

TEST(Physics, AJumpFromTheGroundClearsATallSpike) {
    Course r;
    r.at(-7.3f, 0);
    r.s.jumping = true;
    r.s.running = false;
    float top = 0;
    for (int i = 0; i < 200 && r.s.jumping; ++i) {
        ASSERT_FALSE(stepRun(r.s, kDt, r.music)) << "at " << -r.s.worldScroll;
        top = std::max(top, r.s.playerHeight());
    }
    EXPECT_FALSE(r.s.jumping);
    EXPECT_LT(r.s.worldScroll, -9.14f) << "landed past the spike";
    EXPECT_NEAR(top, jumpHeight(), 1.5f * kDt) << "a step of the jump overshoots by about dt";
}

TEST(Physics, WalkingOffTheLowPlatformFallsAgainstTheHighOne) {
    Course r;
    ASSERT_FLOAT_EQ(r.s.platforms.front().x, 28.65f);  // the 0.6 platform comes first
    r.at(-28.2f, 0.6f);
    r.s.spikes.erase(r.s.spikes.begin(), r.s.spikes.begin() + 5);  // the spikes before it
    r.s.groundTop = 0.6f;
    bool walkedOff = false;
    float diedAt = 0;
    for (int i = 0; i < 200; ++i) {
        const float w = r.s.worldScroll;
        const bool wasJumping = r.s.jumping;
        if (stepRun(r.s, kDt, r.music)) {
            diedAt = -w;
            break;
        }
        if (!wasJumping && r.s.jumping) {
            walkedOff = true;
            EXPECT_NEAR(-r.s.worldScroll, 28.87f, 0.2f);
            EXPECT_LT(r.s.verticalSpeed, kWalkOffSpeed);
        }
    }
    EXPECT_TRUE(walkedOff);
    // Not the lava strip (left end 29.37 passes at 28.77 to 29.37) but the 1.8 platform's side.
    EXPECT_NEAR(diedAt, 30.83f - 0.6f, 0.15f);
}

TEST(Physics, LavaStripKillsOnlyALowPlayer) {
    // The first strip's left end is 29.37; its height 0.2.
    const struct {
        float edge, height;
        bool dies;
    } cases[] = {{0.3f, 0.1f, true}, {0.6f, 0.19f, true}, {0.3f, 0.21f, false}, {0.7f, 0, false}};
    for (const auto& c : cases) {
        Course r;
        r.s.platforms.clear();
        r.at(c.edge - 29.37f, c.height);
        EXPECT_EQ(collisionStep(r.s, r.music), c.dies) << "edge " << c.edge << " height " << c.height;
    }
}

TEST(Physics, RunningUnderAFloatingPlatformIsSafe) {
    Course r;
    r.s.spikes.clear();
    r.s.platforms = {{0.9f, 0.2f, 0.6f, 3.0f, 1.2f, 0, 0}};
    bool under = false;
    for (int i = 0; i < 100; ++i) {
        ASSERT_FALSE(stepRun(r.s, kDt, r.music));
        under = under || r.s.overPlatform;
    }
    EXPECT_TRUE(under);
    EXPECT_TRUE(r.s.platforms.empty()) << "consumed once passed";
    EXPECT_EQ(r.s.playerHeight(), 0);
    EXPECT_EQ(r.s.groundTop, 0);
}

TEST(Physics, HittingAPlatformSideKills) {
    Course r;
    r.s.spikes.clear();
    r.s.platforms = {{1.0f, 1.8f, 0.6f, 3.0f, 1.8f, 0, 0}};
    r.at(-2.41f, 0);  // the front at 0.59
    EXPECT_TRUE(collisionStep(r.s, r.music));
    Course above;
    above.s.spikes.clear();
    above.s.platforms = {{1.0f, 1.8f, 0.6f, 3.0f, 1.8f, 0, 0}};
    above.at(-2.41f, 1.85f);
    EXPECT_FALSE(collisionStep(above.s, above.music));
    EXPECT_EQ(above.s.groundTop, 1.8f);
    EXPECT_TRUE(above.s.overPlatform);
}

TEST(Physics, OffMeansPassingThroughEverything) {
    Course r;
    r.s.collisionsOn = false;
    for (int i = 0; i < 5000 && -r.s.worldScroll < r.s.levelLength; ++i) ASSERT_FALSE(stepRun(r.s, kDt, r.music));
    EXPECT_GE(-r.s.worldScroll, r.s.levelLength);
    EXPECT_EQ(r.s.platforms.size(), 18u) << "no platform consumed";
    EXPECT_EQ(r.s.groundTop, 0);
    EXPECT_EQ(r.s.playerHeight(), 0);
}

TEST(Physics, FromTheGroundReachesItsApexAndLastsItsAirTime) {
    for (float dt : {0.01f, kDt, kFastSpeed / 60}) {
        GameState s;
        s.jumping = true;
        s.running = false;
        float top = 0, elapsed = 0, lowestAngle = 0;
        while (s.jumping && elapsed < 10) {
            jumpStep(s, dt);
            elapsed += dt;
            top = std::max(top, s.playerHeight());
            lowestAngle = std::min(lowestAngle, s.jumpAngle);
        }
        EXPECT_NEAR(top, jumpHeight(), 1.5f * dt) << dt;
        EXPECT_NEAR(elapsed, jumpAirTime(), jumpAirTime() * dt) << dt;
        EXPECT_NEAR(-s.worldScroll, jumpLength(), jumpLength() * dt) << dt;
        EXPECT_LT(lowestAngle, -200) << "it rolls forward";
        EXPECT_EQ(s.jumpAngle, 0);
        EXPECT_EQ(s.heightShift, 0);
        EXPECT_EQ(s.verticalSpeed, kJumpSpeed);
        EXPECT_TRUE(s.running);
    }
}

TEST(Physics, LandsOnTheGroundTopOrUnderAFloatingPlatform) {
    const struct {
        bool overPlatform;
        float groundTop, platformBottom, startHeight, speed, landsAt;
    } cases[] = {
        {true, 0.6f, 0, 0, kJumpSpeed, 0.6f},        // onto a platform standing on the ground
        {true, 1.2f, 1.0f, 0, kWalkOffSpeed, 0},     // under a floating one: the ground catches it
        {true, 1.2f, 1.0f, 1.2f, kJumpSpeed, 1.2f},  // from the top of the floating one
        {false, 0, 0, 0.6f, kWalkOffSpeed, 0},       // off a platform's end
    };
    for (const auto& c : cases) {
        GameState s;
        s.overPlatform = c.overPlatform;
        s.groundTop = c.groundTop;
        s.platformBottom = c.platformBottom;
        s.heightShift = -c.startHeight;
        s.verticalSpeed = c.speed;
        s.jumping = true;
        for (int i = 0; i < 1000 && s.jumping; ++i) jumpStep(s, 0.01f);
        EXPECT_FALSE(s.jumping);
        EXPECT_FLOAT_EQ(s.playerHeight(), c.landsAt) << c.groundTop << " " << c.startHeight;
    }
}

TEST(Physics, ASpikeKillsFromJustPastZeroUpToExactlyThePlayersWidth) {
    // The spike's left base edge at 2.0; the scrolls are chosen so that the edge lands exactly.
    const struct {
        float scroll;
        bool dies;
    } cases[] = {{-2.0f, false}, {-1.4f, true}, {-1.3999f, false}, {-1.99f, true}};
    for (const auto& c : cases) {
        Fixture f({spikeAt(2.5f, 0.5f, 0.8f)}, {});
        f.s.worldScroll = c.scroll;
        const float edge = f.s.spikes[0].x - f.s.spikes[0].radius + c.scroll;
        if (c.scroll == -2.0f) {
            ASSERT_EQ(edge, 0.0f);
        }
        if (c.scroll == -1.4f) {
            ASSERT_EQ(edge, kPlayerSize);
        }
        EXPECT_EQ(collisionStep(f.s, f.music), c.dies) << "edge " << edge;
    }
}

TEST(Physics, APlatformIsReachedOnceItsLeftEndIsAtThePlayersFront) {
    // A platform from 2.0 to 3.0 standing 0.6 high; the player on the ground runs into its side.
    const struct {
        float scroll;
        bool reached;
    } cases[] = {{-1.4f, true}, {-1.3999f, false}, {-1.5f, true}};
    for (const auto& c : cases) {
        Fixture f({}, {{1.0f, 0.6f, 0.6f, 2.0f, 0.6f, 0, 0}});
        f.s.worldScroll = c.scroll;
        if (c.scroll == -1.4f) {
            ASSERT_EQ(f.s.platforms[0].x + c.scroll, kPlayerSize);
        }
        EXPECT_EQ(collisionStep(f.s, f.music), c.reached) << c.scroll << ": its side";
    }
    Fixture above({}, {{1.0f, 0.6f, 0.6f, 2.0f, 0.6f, 0, 0}});
    above.s.worldScroll = -1.4f;
    above.s.heightShift = -0.7f;
    ASSERT_FALSE(collisionStep(above.s, above.music));
    EXPECT_TRUE(above.s.overPlatform);
    EXPECT_EQ(above.s.groundTop, 0.6f) << "a player above it lands on its top";
    EXPECT_EQ(above.s.platformBottom, 0.0f);
}

TEST(Physics, APlatformIsLeftBehindOnceItsRightEndIsWithinTheLeaveDistance) {
    // A platform from 1.0 to 2.0, standing on the ground; the player on its top.
    const struct {
        float rightEnd;  // after the scroll
        bool passed;
    } cases[] = {{kPlatformLeaveX, true},
                 {kPlatformLeaveX - 0.01f, true},
                 {kPlatformLeaveX + 0.0001f, false},
                 {kPlatformLeaveX + 0.1f, false}};
    for (const auto& c : cases) {
        Fixture f({}, {{1.0f, 0.6f, 0.6f, 1.0f, 0.6f, 0, 0}});
        f.s.worldScroll = c.rightEnd - 2.0f;
        f.s.heightShift = -0.6f;
        ASSERT_FALSE(collisionStep(f.s, f.music)) << c.rightEnd;
        EXPECT_EQ(f.s.platforms.empty(), c.passed) << c.rightEnd;
        EXPECT_EQ(f.s.groundTop, c.passed ? 0.0f : 0.6f) << c.rightEnd;
        EXPECT_EQ(f.s.jumping, c.passed) << c.rightEnd << ": walks off the end";
    }
}

TEST(Physics, OnlyARunningPlayerAboveTheGroundWalksOffAPlatformsEnd) {
    // A platform from 1.0 to 2.0, 0.6 high on the ground or floating from 1.0 to 1.2.
    const struct {
        const char* name;
        float platformHeight, platformTop;
        float height, speed;
        bool jumping;
        bool fallsWithWalkOffSpeed;
    } cases[] = {
        {"running on its top", 0.6f, 0.6f, 0.6f, kJumpSpeed, false, true},
        {"in the air over its end", 0.6f, 0.6f, 1.3f, 1.7f, true, false},  // the jump goes on as it was
        {"on the ground under it", 0.2f, 1.2f, 0, kJumpSpeed, false, false},
    };
    for (const auto& c : cases) {
        Fixture f({}, {{1.0f, c.platformHeight, 0.6f, 1.0f, c.platformTop, 0, 0}});
        f.s.worldScroll = -1.6f;  // its right end at 0.4
        f.s.heightShift = -c.height;
        f.s.verticalSpeed = c.speed;
        f.s.jumping = c.jumping;
        f.s.running = !c.jumping;
        ASSERT_FALSE(collisionStep(f.s, f.music)) << c.name;
        ASSERT_TRUE(f.s.platforms.empty()) << c.name;
        EXPECT_EQ(f.s.verticalSpeed, c.fallsWithWalkOffSpeed ? kWalkOffSpeed : c.speed) << c.name;
        EXPECT_EQ(f.s.jumping, c.jumping || c.fallsWithWalkOffSpeed) << c.name;
        EXPECT_EQ(f.s.running, !f.s.jumping) << c.name;
    }
}

TEST(Physics, TheHeightMovesWithTheSpeedBeforeGravityTakesItsShare) {
    GameState s;
    s.jumping = true;
    s.running = false;
    const float dt = 0.1f, slower = kJumpSpeed - kGravity * dt;
    jumpStep(s, dt);
    EXPECT_FLOAT_EQ(s.playerHeight(), dt * kJumpSpeed) << "the speed before gravity's share";
    EXPECT_FLOAT_EQ(s.verticalSpeed, slower);
    jumpStep(s, dt);
    EXPECT_FLOAT_EQ(s.playerHeight(), dt * kJumpSpeed + dt * slower);
}

TEST(Physics, APlayerExactlyAtAFloatingPlatformsBottomLandsOnItsTop) {
    const struct {
        float height;
        float landsAt;  // -1: still in the air
    } cases[] = {{1.0f, 1.2f}, {0.99f, -1}, {1.1f, 1.2f}};
    for (const auto& c : cases) {
        GameState s;
        s.overPlatform = true;
        s.groundTop = 1.2f;
        s.platformBottom = 1.0f;
        s.heightShift = -c.height;
        s.verticalSpeed = 0;  // at the top of its flight: the step leaves the height
        s.jumping = true;
        s.running = false;
        jumpStep(s, 0.01f);
        if (c.landsAt < 0) {
            EXPECT_TRUE(s.jumping) << c.height;
            EXPECT_EQ(s.playerHeight(), c.height);
        } else {
            EXPECT_FALSE(s.jumping) << c.height;
            EXPECT_EQ(s.playerHeight(), c.landsAt) << c.height;
        }
    }
}
