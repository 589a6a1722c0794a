#include <gtest/gtest.h>

#include "Frame.h"
#include "Level.h"
#include "RecordingMusic.h"

TEST(Frame, TheClockStartsWithTexturesOnAndWireframeOff) {
    GameState s;
    s.settings.texturesOn = false;
    s.settings.wireframe = true;
    startClockAndSwitches(s, 1234);
    EXPECT_EQ(s.previousTime, 1234);
    EXPECT_TRUE(s.settings.texturesOn);
    EXPECT_FALSE(s.settings.wireframe);
}

TEST(Frame, TimeStepLeavesOutThePause) {
    GameState s;
    s.previousTime = 1000;
    s.speed = kNormalSpeed;
    s.pauseTime = 2.0;
    // 2.016 s since the last frame, 2 of them in the pause menu.
    const float dt = timeStep(s, 1000 + 20160000);
    EXPECT_NEAR(dt, kNormalSpeed * 0.016f, 1e-5f);
    EXPECT_EQ(s.pauseTime, 0);
    EXPECT_EQ(s.previousTime, 1000 + 20160000);
    s.speed = kFastSpeed;
    EXPECT_NEAR(timeStep(s, 1000 + 20160000 + 100000), kFastSpeed * 0.01f, 1e-6f);
}

TEST(Frame, SpeedFollowsTheSetting) {
    const struct {
        Speed setting;
        float speed;
    } cases[] = {{Speed::Normal, kNormalSpeed}, {Speed::Fast, kFastSpeed}, {Speed::Slow, kSlowSpeed}};
    for (const auto& c : cases) {
        GameState s;
        s.settings.speed = c.setting;
        chooseSpeed(s);
        EXPECT_EQ(s.speed, c.speed);
    }
}

TEST(Frame, ScrollProgressAndDelay) {
    GameState s;
    s.levelLength = kLevel1Length;
    scrollWorld(s, 1.0f);
    EXPECT_FLOAT_EQ(s.worldScroll, -kScrollRate);
    s.running = false;
    scrollWorld(s, 1.0f);
    EXPECT_FLOAT_EQ(s.worldScroll, -kScrollRate) << "no scrolling while in the air";
    s.worldScroll = -kLevel1Length / 2;
    updateProgress(s);
    EXPECT_FLOAT_EQ(s.progress, 125);
    EXPECT_EQ(frameDelay(0.08f), 16u);
    EXPECT_EQ(frameDelay(20.0f), 0u);
}

TEST(Frame, TheEndOfLevelOneStartsLevelTwoAndTheEndOfLevelTwoQuits) {
    GameState s;
    RecordingMusic m;
    buildLevel(s, m);
    s.worldScroll = -(kLevel1Length + kLevelEndMargin);
    EXPECT_EQ(finishLevel(s, m), LevelEnd::None) << "only past the end";
    s.worldScroll -= 0.01f;
    m.calls.clear();
    EXPECT_EQ(finishLevel(s, m), LevelEnd::NextLevel);
    EXPECT_EQ(s.level, 2);
    EXPECT_EQ(s.worldScroll, 0);
    EXPECT_FLOAT_EQ(s.levelLength, kLevel2Length);
    ASSERT_FALSE(m.calls.empty()) << "level 2 starts its music";
    EXPECT_EQ(m.calls.back(), "play ../sound/bgm2.mp3");
    EXPECT_FALSE(s.quit);
    s.worldScroll = -(kLevel2Length + kLevelEndMargin + 0.01f);
    EXPECT_EQ(finishLevel(s, m), LevelEnd::Quit);
    EXPECT_TRUE(s.quit);
}
