#include <gtest/gtest.h>

#include "FrameStep.h"
#include "Settings.h"

// The scaled step is truncated, never rounded: 4.5, 9.5 and 5.75 lose their fraction.
TEST(FrameStep, StretchesShortFramesAndScalesTheStep) {
    struct Case {
        uint32_t elapsed;
        float speed;
        uint32_t delay, step;
    } cases[] = {
        {5, 1, 11, 16}, {16, 1, 0, 16},    {17, 0.25f, 0, 4}, {16, 0.5f, 0, 8}, {16, 2, 0, 32},    {3, 4, 13, 64},
        {40, 1, 0, 40}, {500, 2, 0, 1000}, {18, 0.25f, 0, 4}, {19, 0.5f, 0, 9}, {23, 0.25f, 0, 5},
    };
    for (const Case& c : cases) {
        const FrameTiming t = frameTiming(c.elapsed, c.speed);
        EXPECT_EQ(t.delayMs, c.delay) << c.elapsed << " ms at x" << c.speed;
        EXPECT_EQ(t.frameTime, c.step) << c.elapsed << " ms at x" << c.speed;
    }
}

TEST(FrameStep, GameSpeedCyclesThroughItsFiveValues) {
    float s = 1.0f;
    const float expected[] = {2, 4, 0.25f, 0.5f, 1};
    for (float e : expected) {
        s = nextGameSpeed(s);
        EXPECT_EQ(s, e);
    }
    EXPECT_EQ(nextGameSpeed(3.0f), 3.0f) << "a value off the cycle stays";
}
