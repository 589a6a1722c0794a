#include "Collisions.h"

#include "Tuning.h"

namespace {

// A segment from corner a to corner b, its direction computed from the corners.
bool cross(Point a, Point b, Point c, Point d) {
    return segmentsCross(a, {b.x - a.x, b.h - a.h}, c, {d.x - c.x, d.h - c.h});
}

}  // namespace

bool segmentsCross(Point p0, Point pd, Point q0, Point qd) {
    const float denom = pd.x * qd.h - qd.x * pd.h;
    const Point d{p0.x - q0.x, p0.h - q0.h};
    const float a = qd.x * d.h - d.x * qd.h;
    const float b = pd.x * d.h - d.x * pd.h;
    if (denom != 0) {
        const float ua = a / denom;
        if (ua < 0 || ua > 1) return false;
        const float ub = b / denom;
        return ub >= 0 && ub <= 1;
    }
    return a == 0 && b == 0;
}

bool spikeHits(Vec3 p, Vec3 o) {
    const Point leftBottom{p.x, -p.z}, leftTop{p.x, kCubeSide - p.z};
    const Point rightBottom{p.x + kCubeSide, -p.z}, rightTop{p.x + kCubeSide, kCubeSide - p.z};
    const Point baseLeft{o.x, -o.z}, baseRight{o.x + kSpikeWidth, -o.z};
    const Point apex{o.x + kSpikeWidth / 2, kSpikeHeight - o.z};
    return cross(leftBottom, leftTop, baseRight, apex) || cross(rightBottom, rightTop, baseLeft, apex) ||
           cross(leftBottom, rightBottom, baseLeft, apex);
}

bool platformSideHits(Vec3 p, Vec3 q) {
    const float s = kEdgeInset;
    const Point leftLow{p.x, -p.z + s}, leftHigh{p.x, kCubeSide - p.z - s};
    const Point rightLow{p.x + kCubeSide, -p.z + s}, rightHigh{p.x + kCubeSide, kCubeSide - p.z - s};
    const float bottom = -q.z - kPlatformThickness, top = -q.z;
    const Point bottomStart{q.x + s, bottom}, bottomEnd{q.x + kPlatformWidth - s, bottom};
    const Point topStart{q.x + s, top}, topEnd{q.x + kPlatformWidth - s, top};
    return cross(leftLow, leftHigh, bottomStart, bottomEnd) || cross(leftLow, leftHigh, topStart, topEnd) ||
           cross(rightLow, rightHigh, bottomStart, bottomEnd) || cross(rightLow, rightHigh, topStart, topEnd);
}

bool standsAbove(Vec3 p, Vec3 q) { return q.x <= p.x + kCubeSide && p.x <= q.x + kPlatformWidth && q.z >= p.z; }
