// The course can be won: the real rules, stepped at 60 frames a second in the order of
// a playing frame (collision, step, keys), with a fixed schedule of jumps.
#include <gtest/gtest.h>

#include "Course.h"
#include "LoopState.h"
#include "Runner.h"
#include "TestSupport.h"

TEST(Playthrough, AScheduleOfJumpsCarriesTheRunnerPastTheGoal) {
    // x from which the next jump key press is given (the runner is then on the ground).
    const float schedule[] = {0.05f,  4.01f,  7.97f,   12.35f,  16.31f,  22.37f,  26.33f,  29.99f,  33.65f, 37.55f,
                              42.17f, 47.33f, 51.29f,  56.39f,  60.05f,  66.83f,  71.27f,  74.63f,  80.09f, 86.81f,
                              92.09f, 97.37f, 101.33f, 106.43f, 111.35f, 115.31f, 119.57f, 124.19f, 127.85f};
    Course course(noTextures());
    Runner runner(noTextures());
    LoopState s;
    s.screen = Screen::Playing;
    const float dt = (1000.0f / 60) / 500;
    size_t next = 0;
    bool winTexts = false;
    for (int frame = 0; frame < 60 * 60 && !winTexts; ++frame) {
        winTexts = collide(s, runner, course);
        ASSERT_EQ(runner.lives, 5) << "hit at frame " << frame << " after jump " << next;
        stepRunner(s, runner, course, dt);
        if (next < std::size(schedule) && runner.x >= schedule[next]) {
            float vy = runner.vy;
            playingKeyDown(s, runner, course, Key::Space);
            ASSERT_GT(runner.vy, vy) << "jump " << next << " at x = " << runner.x << " was not from the ground";
            ++next;
        }
    }
    EXPECT_TRUE(winTexts);
    EXPECT_TRUE(s.won);
    EXPECT_GT(runner.x, 132);
    EXPECT_EQ(next, std::size(schedule));
}
