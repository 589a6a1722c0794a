#include <gtest/gtest.h>

#include "FrameStep.h"
#include "Settings.h"

TEST(FrameStep, GameSpeedCyclesThroughItsFiveValues) {
    float s = 1.0f;
    const float expected[] = {2, 4, 0.25f, 0.5f, 1};
    for (float e : expected) {
        s = nextGameSpeed(s);
        EXPECT_EQ(s, e);
    }
    EXPECT_EQ(nextGameSpeed(3.0f), 3.0f) << "a value off the cycle stays";
}
