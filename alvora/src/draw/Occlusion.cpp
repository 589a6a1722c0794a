#include "Occlusion.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

using Point = std::pair<float, float>;

bool onBorder(const Occluder& o, Point a, Point b) {
    return (a.first == o.lo[0] && b.first == o.lo[0]) || (a.first == o.hi[0] && b.first == o.hi[0]) ||
           (a.second == o.lo[1] && b.second == o.lo[1]) || (a.second == o.hi[1] && b.second == o.hi[1]);
}

// The triangles (indices) of one plane tile their bounding rectangle, which is set in o.
bool tiles(const std::vector<float>& v, const std::vector<int>& triangles, Occluder& o) {
    const int u = (o.axis + 1) % 3, w = (o.axis + 2) % 3;
    std::vector<Point> corners;
    for (int t : triangles)
        for (int c = 0; c < 3; ++c) corners.push_back({v[t * 9 + c * 3 + u], v[t * 9 + c * 3 + w]});
    o.lo[0] = o.hi[0] = corners[0].first;
    o.lo[1] = o.hi[1] = corners[0].second;
    for (const Point& p : corners) {
        o.lo[0] = std::fmin(o.lo[0], p.first);
        o.hi[0] = std::fmax(o.hi[0], p.first);
        o.lo[1] = std::fmin(o.lo[1], p.second);
        o.hi[1] = std::fmax(o.hi[1], p.second);
    }
    const double rectangle = double(o.hi[0] - o.lo[0]) * double(o.hi[1] - o.lo[1]);
    if (!(rectangle > 0)) return false;
    double area = 0;
    std::map<std::pair<Point, Point>, int> edges;
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Point a = corners[i], b = corners[i + 1], c = corners[i + 2];
        area += std::fabs(double(b.first - a.first) * double(c.second - a.second) -
                          double(c.first - a.first) * double(b.second - a.second)) /
                2;
        for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) ++edges[std::minmax(p, q)];
    }
    if (std::fabs(area - rectangle) > 1e-5 * rectangle) return false;
    for (const auto& [edge, count] : edges)
        if (count > 2 || (count == 1 && !onBorder(o, edge.first, edge.second))) return false;
    return true;
}

struct Projected {
    float clip[4];
    float x = 0, y = 0;  // window pixels, when in front of the eye
};

// An occluder as this frame sees it: its corners in the window and its plane's side of the eye.
struct Screen {
    const Occluder* occluder;
    float corner[4][2];
    float orientation;  // 1 or -1: the corners' turn, so that inside is on the left of each edge
    float eyeDistance;  // the eye's signed distance from the plane
};

// Half a pixel and more between a left-out triangle and the occluder's edges, so that no
// rounding of either one's corners to the rasterizer's grid can bring them together.
constexpr float kMarginPixels = 1;
// The occluder's surface is at least this much nearer than the triangle along every ray,
// far beyond any rounding of the interpolated depth.
constexpr float kNearerFraction = 0.99f;

bool screenOf(const Occluder& o, const ViewOfModel& view, Screen& s) {
    const int u = (o.axis + 1) % 3, w = (o.axis + 2) % 3;
    const float along[4][2] = {{o.lo[0], o.lo[1]}, {o.hi[0], o.lo[1]}, {o.hi[0], o.hi[1]}, {o.lo[0], o.hi[1]}};
    for (int i = 0; i < 4; ++i) {
        float p[3];
        p[o.axis] = o.value;
        p[u] = along[i][0];
        p[w] = along[i][1];
        float c[4];
        for (int row = 0; row < 4; ++row)
            c[row] =
                view.clip[row] * p[0] + view.clip[4 + row] * p[1] + view.clip[8 + row] * p[2] + view.clip[12 + row];
        // Wholly between the near and far planes: no part of it is clipped away in depth.
        if (!(c[3] > 0) || c[2] < -c[3] || c[2] > c[3]) return false;
        s.corner[i][0] = (c[0] / c[3] * 0.5f + 0.5f) * view.width;
        s.corner[i][1] = (c[1] / c[3] * 0.5f + 0.5f) * view.height;
    }
    float turn = 0;
    for (int i = 0; i < 4; ++i) {
        const float* a = s.corner[i];
        const float* b = s.corner[(i + 1) % 4];
        turn += a[0] * b[1] - b[0] * a[1];
    }
    if (std::fabs(turn) < 1) return false;  // seen edge on
    s.orientation = turn > 0 ? 1.0f : -1.0f;
    s.occluder = &o;
    s.eyeDistance = view.eye[o.axis] - o.value;
    return s.eyeDistance != 0;
}

bool inside(const Screen& s, const Projected& p) {
    for (int i = 0; i < 4; ++i) {
        const float* a = s.corner[i];
        const float* b = s.corner[(i + 1) % 4];
        const float ex = b[0] - a[0], ey = b[1] - a[1];
        const float left = (ex * (p.y - a[1]) - ey * (p.x - a[0])) * s.orientation;
        if (left < kMarginPixels * std::sqrt(ex * ex + ey * ey)) return false;
    }
    return true;
}

// Every corner of the triangle is on the far side of the occluder's plane, so far that the plane
// is nearer along every ray to it.
bool behind(const Screen& s, const float* corners, const Projected* p) {
    for (int c = 0; c < 3; ++c) {
        if (!(p[c].clip[3] > 0)) return false;
        const float d = corners[c * 3 + s.occluder->axis] - s.occluder->value;
        if (d * s.eyeDistance >= 0) return false;
        if (s.eyeDistance / (s.eyeDistance - d) > kNearerFraction) return false;
    }
    return true;
}

// Every point of the triangle is seen through the inside of the occluder, which lies nearer.
bool hiddenBehind(const Screen& s, const float* corners, const Projected* p) {
    if (!behind(s, corners, p)) return false;
    for (int c = 0; c < 3; ++c)
        if (!inside(s, p[c])) return false;
    return true;
}

// The rows from the window's bottom up to the returned one (GL's window rows, from the bottom)
// whose whole width lies inside the occluder; 0 when the bottom row does not.
int rowsCovered(const Screen& s, float width, float height) {
    float top = 1e9f;
    for (int i = 0; i < 4; ++i) {
        const float* a = s.corner[i];
        const float* b = s.corner[(i + 1) % 4];
        const float ex = b[0] - a[0], ey = b[1] - a[1];
        const float need = kMarginPixels * std::sqrt(ex * ex + ey * ey);
        // left(x, y) = (ex (y - a1) - ey (x - a0)) orientation >= need, at x = 0 and x = width
        for (float x : {0.0f, width}) {
            const float slope = ex * s.orientation, at = (-ex * a[1] - ey * (x - a[0])) * s.orientation;
            // slope * y + at >= need
            if (slope > 0) {
                if (at < need) return 0;  // not even the bottom row (y = 0)
            } else if (slope < 0) {
                top = std::fmin(top, (need - at) / slope);
            } else if (at < need) {
                return 0;
            }
        }
    }
    if (!(top > 1)) return 0;
    return static_cast<int>(std::fmin(top, height));
}

bool outsideOnePlane(const Projected* p) {
    for (int axis = 0; axis < 3; ++axis) {
        bool below = true, above = true;
        for (int c = 0; c < 3; ++c) {
            below = below && p[c].clip[axis] < -p[c].clip[3];
            above = above && p[c].clip[axis] > p[c].clip[3];
        }
        if (below || above) return true;
    }
    return false;
}

}  // namespace

std::vector<Occluder> findOccluders(const std::vector<float>& v) {
    std::map<std::pair<int, float>, std::vector<int>> planes;
    const int triangles = static_cast<int>(v.size() / 9);
    for (int t = 0; t < triangles; ++t)
        for (int axis = 0; axis < 3; ++axis) {
            const float a = v[t * 9 + axis];
            if (v[t * 9 + 3 + axis] == a && v[t * 9 + 6 + axis] == a) planes[{axis, a}].push_back(t);
        }
    std::vector<Occluder> found;
    for (const auto& [plane, members] : planes) {
        Occluder o;
        o.axis = plane.first;
        o.value = plane.second;
        if (tiles(v, members, o)) found.push_back(o);
    }
    return found;
}

void visibleRuns(const std::vector<float>& v, const std::vector<Occluder>& occluders, const ViewOfModel& view,
                 DrawRuns& runs) {
    runs.first.clear();
    runs.count.clear();
    runs.hiddenRows.clear();
    const int triangles = static_cast<int>(v.size() / 9);
    std::vector<Screen> screens;
    if (view.filled)
        for (const Occluder& o : occluders) {
            Screen s;
            if (screenOf(o, view, s)) screens.push_back(s);
        }
    std::vector<int> rows;
    for (const Screen& s : screens) rows.push_back(rowsCovered(s, view.width, view.height));
    const float* m = view.clip;
    std::vector<Projected> p(static_cast<size_t>(triangles) * 3);
    for (size_t i = 0; i < p.size(); ++i) {
        const float* q = &v[i * 3];
        float* c = p[i].clip;
        for (int row = 0; row < 4; ++row) c[row] = m[row] * q[0] + m[4 + row] * q[1] + m[8 + row] * q[2] + m[12 + row];
        if (c[3] > 0) {
            p[i].x = (c[0] / c[3] * 0.5f + 0.5f) * view.width;
            p[i].y = (c[1] / c[3] * 0.5f + 0.5f) * view.height;
        }
    }
    for (int t = 0; t < triangles; ++t) {
        const Projected* corners = &p[static_cast<size_t>(t) * 3];
        bool drawn = !outsideOnePlane(corners);
        for (size_t i = 0; drawn && i < screens.size(); ++i) drawn = !hiddenBehind(screens[i], &v[t * 9], corners);
        if (!drawn) continue;
        // A scissor only for a triangle that reaches into the hidden rows: one split of the draw less.
        const float lowest = std::fmin(corners[0].y, std::fmin(corners[1].y, corners[2].y));
        int hidden = 0;
        for (size_t i = 0; i < screens.size(); ++i)
            if (rows[i] > hidden && lowest < static_cast<float>(rows[i]) && behind(screens[i], &v[t * 9], corners))
                hidden = rows[i];
        if (!runs.first.empty() && runs.first.back() + runs.count.back() == t * 3 && runs.hiddenRows.back() == hidden) {
            runs.count.back() += 3;
        } else {
            runs.first.push_back(t * 3);
            runs.count.push_back(3);
            runs.hiddenRows.push_back(hidden);
        }
    }
}
