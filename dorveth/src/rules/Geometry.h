#pragma once
// Points and outlines of the x-y plane in which every collision happens.
#include <vector>

struct Point {
    float x = 0, y = 0;
};
// Corners in order; edges join each corner to the next and the last to the first.
using Outline = std::vector<Point>;

// True when segment p1-p2 meets segment p3-p4; touching at an end point counts,
// parallel and collinear segments never do.
bool segmentsCross(Point p1, Point p2, Point p3, Point p4);

// The multiple of 90 nearest to an angle in [0, 360): 0, 90, 180 or 270.
// An angle exactly halfway (45, 135, 225, 315) goes to the next multiple up.
float snapAngle(float degrees);
