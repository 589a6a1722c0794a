#include <gtest/gtest.h>

#include <iterator>

#include "Assets.h"
#include "Level.h"
#include "RecordingMusic.h"

namespace {

GameState built(int level) {
    GameState s;
    s.level = level;
    RecordingMusic m;
    buildLevel(s, m);
    return s;
}

}  // namespace

TEST(Level, FirstLevelRecords) {
    const GameState s = built(1);
    EXPECT_FLOAT_EQ(s.levelLength, 151.14f);
    EXPECT_EQ(s.spikeDrawing.size(), 15u);
    EXPECT_EQ(s.spikes.size(), 15u + 4u) << "the spikes, then the lava strips";
    EXPECT_EQ(s.platforms.size(), 18u);
    EXPECT_EQ(s.boxDrawing.size(), 4u + 18u) << "the lava floors, then the platforms";

    // A few records of each kind.
    const SpikeRecord& first = s.spikes[0];
    EXPECT_FLOAT_EQ(first.radius, 0.4f);
    EXPECT_FLOAT_EQ(first.height, 0.8f);
    EXPECT_FLOAT_EQ(first.x, 9.54f);
    EXPECT_EQ(first.texture, kTexRed);
    const SpikeRecord& raised = s.spikes[14];
    EXPECT_FLOAT_EQ(raised.x, 105.31f);
    EXPECT_FLOAT_EQ(raised.y, 1.2f);
    EXPECT_FLOAT_EQ(raised.radius, 0.3f);

    const BoxRecord& step = s.platforms[5];
    EXPECT_FLOAT_EQ(step.length, 8.0f);
    EXPECT_FLOAT_EQ(step.height, 1.8f);
    EXPECT_FLOAT_EQ(step.x, 63.44f);
    EXPECT_FLOAT_EQ(step.top, 1.8f);
    EXPECT_FLOAT_EQ(step.depth, 0.6f);
    EXPECT_EQ(step.texture, kTexViolet);
    const BoxRecord& floating = s.platforms[17];
    EXPECT_FLOAT_EQ(floating.x, 103.21f);
    EXPECT_FLOAT_EQ(floating.top - floating.height, 0.72f);
    for (size_t i = 1; i < s.platforms.size(); ++i) EXPECT_LT(s.platforms[i - 1].x, s.platforms[i].x);

    EXPECT_FLOAT_EQ(s.ground.length, 151.14f);
    EXPECT_FLOAT_EQ(s.ground.height, 128);
    EXPECT_FLOAT_EQ(s.ground.depth, 2);
    EXPECT_EQ(s.ground.texture, kTexViolet);
    EXPECT_FLOAT_EQ(s.player.size, 0.6f);
    EXPECT_EQ(s.player.texture, kTexCube);
}

TEST(Level, EveryRecordOfBothLevelsWhole) {
    const struct {
        float radius, height, x, y;
    } spikes1[] = {{0.4f, 0.8f, 9.54f, 0},      {0.4f, 0.3f, 18.3f, 0},      {0.4f, 0.8f, 19.1f, 0},
                   {0.4f, 0.8f, 27.45f, 0},     {0.4f, 0.8f, 28.25f, 0},     {0.4f, 0.8f, 45.34f, 0},
                   {0.4f, 0.8f, 46.14f, 0},     {0.3f, 0.6f, 98.23f, 0},     {0.3f, 0.6f, 98.83f, 0},
                   {0.3f, 0.6f, 99.43f, 0},     {0.3f, 0.6f, 100.03f, 0},    {0.3f, 0.6f, 103.51f, 1.2f},
                   {0.3f, 0.6f, 104.11f, 1.2f}, {0.3f, 0.6f, 104.71f, 1.2f}, {0.3f, 0.6f, 105.31f, 1.2f}},
      spikes2[] = {{0.4f, 0.8f, 4.68f, 0}, {0.4f, 0.8f, 10.36f, 0}, {0.4f, 0.8f, 15.0f, 0}, {0.4f, 0.8f, 20.0f, 0}};
    const struct {
        float length, height, x, top;
    } platforms[] = {{0.72f, 0.6f, 28.65f, 0.6f}, {0.72f, 1.8f, 30.83f, 1.8f}, {0.78f, 3.0f, 33.21f, 3.0f},
                     {4.77f, 0.6f, 48.92f, 0.6f}, {6.72f, 0.6f, 55.28f, 0.6f}, {8.0f, 1.8f, 63.44f, 1.8f},
                     {1.2f, 2.1f, 72.88f, 2.1f},  {1.2f, 3.6f, 75.27f, 3.6f},  {1.2f, 4.8f, 77.5f, 4.8f},
                     {1.2f, 6.0f, 79.66f, 6.0f},  {2.2f, 7.2f, 81.83f, 7.2f},  {1.5f, 6.0f, 86.0f, 6.0f},
                     {0.9f, 0.2f, 88.7f, 1.2f},   {0.9f, 0.2f, 89.42f, 1.2f},  {0.9f, 0.2f, 93.27f, 1.2f},
                     {0.9f, 0.2f, 93.99f, 1.2f},  {2.4f, 0.48f, 98.83f, 1.2f}, {2.4f, 0.48f, 103.21f, 1.2f}};
    const GameState one = built(1), two = built(2);
    ASSERT_EQ(one.spikeDrawing.size(), std::size(spikes1));
    ASSERT_EQ(two.spikeDrawing.size(), std::size(spikes2));
    ASSERT_EQ(one.platforms.size(), std::size(platforms));
    auto sameSpikes = [](const std::vector<SpikeRecord>& got, const auto& want, int level) {
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", spike " << i);
            EXPECT_EQ(got[i].radius, want[i].radius);
            EXPECT_EQ(got[i].height, want[i].height);
            EXPECT_EQ(got[i].x, want[i].x);
            EXPECT_EQ(got[i].y, want[i].y);
            EXPECT_EQ(got[i].z, 0);
            EXPECT_EQ(got[i].texture, kTexRed);
        }
    };
    sameSpikes(one.spikeDrawing, spikes1, 1);
    sameSpikes(two.spikeDrawing, spikes2, 2);
    for (size_t i = 0; i < std::size(platforms); ++i) {
        SCOPED_TRACE(testing::Message() << "platform " << i);
        const BoxRecord& p = one.platforms[i];
        EXPECT_EQ(p.length, platforms[i].length);
        EXPECT_EQ(p.height, platforms[i].height);
        EXPECT_EQ(p.x, platforms[i].x);
        EXPECT_EQ(p.top, platforms[i].top);
        EXPECT_EQ(p.depth, 0.6f);
        EXPECT_EQ(p.z, 0);
        EXPECT_EQ(p.texture, kTexViolet);
        const BoxRecord& drawn = one.boxDrawing[4 + i];
        EXPECT_EQ(drawn.x, p.x) << "drawn after the lava floors, in the same order";
        EXPECT_EQ(drawn.length, p.length);
    }
}

TEST(Level, LavaGapsInSinglePrecision) {
    const GameState s = built(1);
    const struct {
        float start, width;
    } gaps[] = {{28.65f + 0.72f, 30.83f - (28.65f + 0.72f)},
                {30.83f + 0.72f, 33.21f - (30.83f + 0.72f)},
                {48.92f + 4.77f, 55.28f - (48.92f + 4.77f)},
                {55.28f + 6.72f, 63.44f - (55.28f + 6.72f)}};
    const float rounded[] = {1.46f, 1.66f, 1.59f, 1.44f};
    for (int i = 0; i < 4; ++i) {
        const BoxRecord& floor = s.boxDrawing[i];
        EXPECT_EQ(floor.length, gaps[i].width) << i;  // exactly the float difference
        EXPECT_NEAR(floor.length, rounded[i], 1e-5f) << i;
        EXPECT_EQ(floor.x, gaps[i].start) << i;
        EXPECT_FLOAT_EQ(floor.top, 0.2f);
        EXPECT_FLOAT_EQ(floor.height, 0.2f);
        EXPECT_EQ(floor.texture, kTexLava);
        const SpikeRecord& strip = s.spikes[15 + i];
        EXPECT_EQ(strip.radius, gaps[i].width / 2) << i;
        EXPECT_EQ(strip.x, gaps[i].start + gaps[i].width / 2) << i;
        EXPECT_FLOAT_EQ(strip.height, 0.2f);
        EXPECT_FLOAT_EQ(strip.y, 0);
    }
}

TEST(Level, SecondLevelHasFourSpikesOnly) {
    const GameState s = built(2);
    EXPECT_FLOAT_EQ(s.levelLength, 32.78f);
    ASSERT_EQ(s.spikes.size(), 4u);
    const float xs[] = {4.68f, 10.36f, 15.0f, 20.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(s.spikes[i].x, xs[i]);
        EXPECT_FLOAT_EQ(s.spikes[i].height, 0.8f);
    }
    EXPECT_TRUE(s.platforms.empty());
    EXPECT_TRUE(s.boxDrawing.empty());
    EXPECT_EQ(s.spikeDrawing.size(), 4u);
}

TEST(Level, BuildStartsTheRunAfresh) {
    GameState s;
    s.worldScroll = -40;
    s.heightShift = -1.8f;
    s.jumping = true;
    s.running = false;
    s.verticalSpeed = -1;
    s.jumpAngle = -100;
    s.groundTop = 1.8f;
    s.overPlatform = true;
    s.camera.yaw = 230;
    s.camera.pitch = 24;
    s.camera.distance = -9;
    s.camera.eye = {1, 2, 3};
    s.lightColour[0] = 0.25f;
    RecordingMusic m;
    buildLevel(s, m);
    EXPECT_EQ(s.worldScroll, 0);
    EXPECT_EQ(s.heightShift, 0);
    EXPECT_FALSE(s.jumping);
    EXPECT_TRUE(s.running);
    EXPECT_EQ(s.verticalSpeed, kJumpSpeed);
    EXPECT_EQ(s.jumpAngle, 0);
    EXPECT_EQ(s.groundTop, 0);
    EXPECT_FALSE(s.overPlatform);
    EXPECT_EQ(s.camera.yaw, 180);
    EXPECT_EQ(s.camera.pitch, 13);
    EXPECT_EQ(s.camera.distance, -6);
    EXPECT_EQ(s.camera.eye.x, 1) << "the eye keeps its place until the camera moves";
    EXPECT_EQ(s.spikes[0].colour[0], 0.25f) << "spikes take the light colour of the build";
    EXPECT_EQ(m.calls, std::vector<std::string>{"play ../sound/bgm1.mp3"});
}

TEST(Level, ReleaseStopsTheMusicAndEmptiesTheLists) {
    GameState s;
    RecordingMusic m;
    buildLevel(s, m);
    releaseLevel(s, m);
    EXPECT_FALSE(s.musicStarted);
    EXPECT_TRUE(s.platforms.empty() && s.boxDrawing.empty() && s.spikes.empty() && s.spikeDrawing.empty());
    EXPECT_EQ(m.calls.back(), "halt");
    // A slow run loads its track without playing it; a fast one plays the fast track.
    s.settings.speed = Speed::Slow;
    buildLevel(s, m);
    EXPECT_EQ(m.calls.back(), "load ../sound/bgm1.mp3");
    releaseLevel(s, m);
    s.settings.speed = Speed::Fast;
    s.level = 2;
    buildLevel(s, m);
    EXPECT_EQ(m.calls.back(), "play ../sound/bgm2fast.mp3");
}

TEST(Level, TheFirstCameraMoveAfterABuildKeepsTheEyeAboveTheTrack) {
    // The eye keeps its place at the build; the first wheel notch or drag puts it on the orbit.
    const struct {
        const char* name;
        int wheelY, xrel, yrel;
    } moves[] = {{"wheel in", 1, 0, 0},
                 {"wheel out", -1, 0, 0},
                 {"drag sideways", 0, 10, 0},
                 {"drag down", 0, 0, 5},
                 {"drag up", 0, 0, -5}};
    for (const auto& m : moves) {
        GameState s;
        RecordingMusic music;
        buildLevel(s, music);
        if (m.wheelY != 0) wheel(s.camera, m.wheelY);
        else orbit(s.camera, m.xrel, m.yrel);
        EXPECT_GT(lookAt(s.camera).eye.y, 0.5f) << m.name << ": the track's top is at 0";
    }
}
