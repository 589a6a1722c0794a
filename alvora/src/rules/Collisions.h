#pragma once
// Contact tests in the (x, height) plane, where height = -z; the y of the world is ignored.
#include "Vec3.h"

struct Point {
    float x = 0, h = 0;
};

// Segment P from p0 along pd against segment Q from q0 along qd (directions are end minus
// start). Parallel segments count as crossing only when they lie on one line.
bool segmentsCross(Point p0, Point pd, Point q0, Point qd);

// The player's unit square (bottom-left corner at its position) against a spike's triangle.
bool spikeHits(Vec3 player, Vec3 obstacle);

// The player's sides against a platform's top and bottom edges, all shortened by 0.01 at
// both ends, so that standing on the top or touching a corner does not count.
bool platformSideHits(Vec3 player, Vec3 platform);

// Whether the player is over the platform and not below its top: the platform is a floor.
bool standsAbove(Vec3 player, Vec3 platform);
