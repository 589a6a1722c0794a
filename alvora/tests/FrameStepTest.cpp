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

// The loop waits only once a still screen has been drawn twice, the second time after no
// event: an event, or a screen that moves, asks for frames again.
TEST(FrameStep, TheLoopWaitsOnceAStillScreenHasSettled) {
    struct Frame {
        bool still, events, mayWait;
    } frames[] = {
        {false, false, false}, {true, false, false}, {true, false, true},   {true, false, true},
        {true, true, false},   {true, false, true},  {false, true, false},  {true, true, false},
        {true, true, false},   {true, false, true},  {false, false, false},
    };
    StillScreenWait wait;
    EXPECT_FALSE(wait.mayWait()) << "the first frame is drawn";
    int i = 0;
    for (const Frame& f : frames) {
        wait.noteFrameDrawn(f.still, f.events);
        EXPECT_EQ(wait.mayWait(), f.mayWait) << "frame " << i++;
    }
}
