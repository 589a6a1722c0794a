#include <gtest/gtest.h>

#include "Settings.h"

TEST(Settings, GameSpeedStepsUpThenWrapsToTheSlowest) {
    struct Case {
        float from, to;
    } cases[] = {{1, 2}, {2, 4}, {4, 0.25f}, {0.25f, 0.5f}, {0.5f, 1}, {3, 3}, {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(nextGameSpeed(c.from), c.to) << c.from;
    EXPECT_EQ(Settings{}.gameSpeed, 1.0f);
}

TEST(Settings, LightColourStepsThroughTheFourAndWraps) {
    const LightColor order[] = {LightColor::White, LightColor::Red, LightColor::Green, LightColor::Blue};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(optionIndex(order[i]), i);
        EXPECT_EQ(nextLightColor(order[i]), order[(i + 1) % 4]) << i;
    }
    EXPECT_EQ(Settings{}.lightColor, LightColor::White);
}
