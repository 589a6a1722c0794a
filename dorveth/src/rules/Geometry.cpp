/*
 * Finds crossings by solving for each segment's position parameter, and snaps angles by range.
 */
#include "Geometry.h"

bool segmentsCross(Point p1, Point p2, Point p3, Point p4) {
    // For (0,0)-(2,2) and (0,2)-(2,0), den is -8 and t and u are both 0.5: they cross.
    float den = (p2.x - p1.x) * (p4.y - p3.y) - (p2.y - p1.y) * (p4.x - p3.x);
    if (den == 0.0f) return false;
    float t = ((p4.x - p3.x) * (p1.y - p3.y) - (p1.x - p3.x) * (p4.y - p3.y)) / den;
    float u = ((p2.x - p1.x) * (p1.y - p3.y) - (p2.y - p1.y) * (p1.x - p3.x)) / den;
    return t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
}

float snapAngle(float a) {
    if (a >= 315.0f || a < 45.0f) return 0.0f;
    if (a < 135.0f) return 90.0f;
    if (a < 225.0f) return 180.0f;
    return 270.0f;
}
