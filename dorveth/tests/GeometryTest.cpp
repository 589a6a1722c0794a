#include <gtest/gtest.h>

#include "Geometry.h"

TEST(Geometry, SegmentsCrossingTouchingParallelAndCollinear) {
    struct Case {
        Point a, b, c, d;
        bool cross;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},    // an X
        {{0, 0}, {1, 1}, {1, 1}, {2, 0}, true},    // sharing an end point
        {{1, 0}, {1, 1}, {0, 0}, {2, 0}, true},    // an end point on the other segment
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, false},   // parallel
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false},   // collinear and overlapping
        {{0, 0}, {1, 0}, {2, -1}, {2, 1}, false},  // the lines meet beyond the first segment
        {{0, 0}, {1, 1}, {3, 0}, {0, 3}, false},   // beyond both ends
    };
    for (const Case& c : cases) {
        EXPECT_EQ(segmentsCross(c.a, c.b, c.c, c.d), c.cross) << c.a.x << "," << c.a.y << " " << c.c.x << "," << c.c.y;
        EXPECT_EQ(segmentsCross(c.c, c.d, c.a, c.b), c.cross) << "swapped";
    }
}

TEST(Geometry, SnapAngleToTheNearestMultipleOfNinety) {
    const float cases[][2] = {{0, 0},     {30, 0},     {44.9f, 0}, {45, 90},   {46, 90},   {134, 90},
                              {135, 180}, {170, 180},  {224, 180}, {226, 270}, {314, 270}, {315, 0},
                              {316, 0},   {359.9f, 0}, {90, 90},   {180, 180}, {270, 270}};
    for (const auto& c : cases) EXPECT_EQ(snapAngle(c[0]), c[1]) << c[0];
}
