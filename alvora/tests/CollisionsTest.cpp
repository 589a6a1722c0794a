#include <gtest/gtest.h>

#include "Collisions.h"

TEST(Collisions, SegmentsCross) {
    struct Case {
        const char* what;
        Point p0, pd, q0, qd;
        bool cross;
    } cases[] = {
        {"an X", {0, 0}, {2, 2}, {0, 2}, {2, -2}, true},
        {"meeting at an end", {0, 0}, {1, 0}, {1, -1}, {0, 2}, true},
        {"short of each other", {0, 0}, {1, 0}, {2, -1}, {0, 2}, false},
        {"crossing lines, segments apart", {0, 0}, {1, 1}, {3, 0}, {1, -1}, false},
        {"parallel, apart", {0, 0}, {1, 0}, {0, 1}, {1, 0}, false},
        {"collinear, overlapping", {0, 0}, {2, 0}, {1, 0}, {2, 0}, true},
        {"collinear, far apart: no overlap test", {0, 0}, {1, 0}, {5, 0}, {1, 0}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(segmentsCross(c.p0, c.pd, c.q0, c.qd), c.cross) << c.what;
}

// Spike at x = 10 on the ground (its apex one unit up at 10.5), or on a platform 2 up.
TEST(Collisions, SpikeTriangleAgainstThePlayerSquare) {
    struct Case {
        const char* what;
        Vec3 player, spike;
        bool hit;
    } cases[] = {
        {"well before it", {8.5f, 0, 0}, {10, 0, 0}, false},
        {"right edge into the left slope", {9.2f, 0, 0}, {10, 0, 0}, true},
        {"standing over it", {10, 0, 0}, {10, 0, 0}, true},
        {"left edge against the right slope", {10.8f, 0, 0}, {10, 0, 0}, true},
        {"past it", {11.1f, 0, 0}, {10, 0, 0}, false},
        {"high above", {9.9f, 0, -1.2f}, {10, 0, 0}, false},
        {"bottom on the left slope", {9.3f, 0, -0.4f}, {10, 0, 0}, true},
        {"under a raised spike", {9.5f, 0, 0}, {10, 0, -2}, false},
        {"on the raised spike's level", {9.5f, 0, -2}, {10, 0, -2}, true},
        // Only the right edge against the left slope meets here: the bottom passes below the
        // raised spike's base and the left edge is far from its right slope.
        {"right edge into a raised spike's left slope", {9.2f, 0, -1.5f}, {10, 0, -2}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(spikeHits(c.player, c.spike), c.hit) << c.what;
}

// Platform at x = 10, its top 1 up (z = -1), its bottom at 0.8.
TEST(Collisions, PlatformSidesAndLanding) {
    const Vec3 platform{10, 0, -1};
    struct Case {
        const char* what;
        Vec3 player;
        bool side, above;
    } cases[] = {
        {"running into its side", {9.5f, 0, 0}, true, false},
        {"standing on it", {10, 0, -1}, false, true},
        {"standing on it at its left edge", {9, 0, -1}, false, true},
        {"touching its corner from below-left", {9, 0, -0.0f}, false, false},
        {"right edge touching its left end, above", {9, 0, -1.5f}, false, true},
        {"just past its right end", {11.01f, 0, -1}, false, false},
        {"passing over it", {10.3f, 0, -1.5f}, false, true},
        {"cube across its top edge", {10.3f, 0, -0.5f}, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platformSideHits(c.player, platform), c.side) << c.what;
        EXPECT_EQ(standsAbove(c.player, platform), c.above) << c.what;
    }
    // Under a platform two up, the cube passes below without touching it.
    EXPECT_FALSE(platformSideHits({10.2f, 0, 0}, {10, 0, -2}));
    // Each pair of the side test alone, against a platform two up (top 2, bottom 1.8).
    struct Pair {
        const char* what;
        Vec3 player;
    } pairs[] = {
        {"left side across the bottom", {10.3f, 0, -1}},
        {"left side across the top", {10.3f, 0, -1.9f}},
        {"right side across the bottom", {9.5f, 0, -1}},
        {"right side across the top", {9.5f, 0, -1.9f}},
    };
    for (const Pair& p : pairs) EXPECT_TRUE(platformSideHits(p.player, {10, 0, -2})) << p.what;
}
