#include <gtest/gtest.h>

#include "Cube.h"
#include "FrameStep.h"
#include "Ground.h"
#include "TestSupport.h"
#include "Tuning.h"

// The figures a level is designed by, worked out by hand from speed 4, gravity 16 and jump
// speed 9: rise 9/16 s, height 81/32, twice the rise in the air, 4 units a second over it.
TEST(Tuning, DerivedQuantitiesHaveTheirDesignedValues) {
    struct Case {
        const char* name;
        double value, expected;
    } cases[] = {
        {"jump rise time (s)", jumpRiseTime(), 0.5625},
        {"jump air time (s)", jumpAirTime(), 1.125},
        {"jump height", jumpHeight(), 2.53125},
        {"jump length", jumpLength(), 4.5},
        {"step of 16 ms", stepLength(16), 0.064},
        {"step of 64 ms (x4)", stepLength(64), 0.256},
        {"end of a track without middle pieces", endXOf(64), 63},
        {"end of a track with one middle piece", endXOf(121), 120},
        {"layout slack", kLayoutSlack, 8},
        {"longest track", kMaxGroundLength, 57008},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-6) << c.name;
}

// The stepped motion of the real cube comes close to the continuous figures, from below,
// and closer the finer the step.
TEST(Tuning, TheSteppedJumpApproachesTheDerivedFigures) {
    struct Case {
        uint32_t stepMs;
        double tolerance;
    } cases[] = {{1, 0.01}, {4, 0.03}, {16, 0.1}, {64, 0.4}};
    for (const Case& c : cases) {
        CountingLoader loader;
        Cube cube({kForwardSpeed, 0, 0}, {0, 0, 0}, loader);
        cube.step(c.stepMs);
        ASSERT_TRUE(cube.jump());
        const float takeOffX = cube.position.x;
        float peak = 0;
        uint32_t ms = 0;
        do {
            cube.step(c.stepMs);
            ms += c.stepMs;
            peak = std::max(peak, -cube.position.z);
        } while (cube.airborne && ms < 10000);
        EXPECT_LE(peak, jumpHeight()) << c.stepMs;
        EXPECT_NEAR(peak, jumpHeight(), c.tolerance) << c.stepMs;
        EXPECT_NEAR(ms / 1000.0, jumpAirTime(), c.tolerance) << c.stepMs;
        EXPECT_NEAR(cube.position.x - takeOffX, jumpLength(), 4 * c.tolerance) << c.stepMs;
    }
}

// The track laid for a level reaching x = length, at the designed piece lengths.
TEST(Tuning, TheTrackIsLaidOutFromTheLevelsLength) {
    struct Case {
        int length, sections;
        std::vector<int> sectionX;
        int endPiece;
        float endX;
    } cases[] = {
        {0, 0, {}, 64, 63},
        {64, 0, {}, 64, 63},
        {65, 1, {32}, 121, 120},
        {121, 1, {32}, 121, 120},
        {122, 2, {32, 89}, 178, 177},
        {-40, 0, {}, 64, 63},
        {500, 8, {32, 89, 146, 203, 260, 317, 374, 431}, 520, 519},
    };
    for (const Case& c : cases) {
        const GroundLayout g = groundLayout(c.length);
        EXPECT_EQ(g.sections, c.sections) << c.length;
        EXPECT_EQ(g.sectionX, c.sectionX) << c.length;
        EXPECT_EQ(g.endPieceX, c.endPiece) << c.length;
        EXPECT_EQ(g.endX, c.endX) << c.length;
    }
}

// A frame lasts at least 16 ms; the scaled step is truncated, never rounded: 4.5, 9.5 and 5.75
// lose their fraction.
TEST(Tuning, ShortFramesAreStretchedAndTheStepScaled) {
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
