#include <gtest/gtest.h>

#include <cmath>

#include "Vista.h"

using namespace cindral;

namespace {

Matriz perspective(double fovyDegrees, double aspect, double near, double far) {
    const double f = 1 / std::tan(fovyDegrees * M_PI / 360);
    Matriz m{};
    m[0] = f / aspect;
    m[5] = f;
    m[10] = (far + near) / (near - far);
    m[11] = -1;
    m[14] = 2 * far * near / (near - far);
    return m;
}

Punto normalized(const Punto& v) {
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}

Punto cross(const Punto& a, const Punto& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// The camera at eye looking at centre with y up, as the game places it.
Matriz lookAt(const Punto& eye, const Punto& centre) {
    const Punto f = normalized({centre.x - eye.x, centre.y - eye.y, centre.z - eye.z});
    const Punto s = normalized(cross(f, {0, 1, 0}));
    const Punto u = cross(s, f);
    Matriz m{};
    const Punto rows[3] = {s, u, {-f.x, -f.y, -f.z}};
    for (int r = 0; r < 3; ++r) {
        m[size_t(r)] = rows[r].x;
        m[size_t(4 + r)] = rows[r].y;
        m[size_t(8 + r)] = rows[r].z;
        m[size_t(12 + r)] = -(rows[r].x * eye.x + rows[r].y * eye.y + rows[r].z * eye.z);
    }
    m[15] = 1;
    return m;
}

Caja box(Punto a, Punto b) {
    Caja c;
    c.incluir(a, b);
    return c;
}

}  // namespace

TEST(Vista, BoxesAroundRunsOfCells) {
    Nivel nivel(1.0);
    const struct {
        int lane, from, to;
        bool empty;
        double x0, x1, top;
    } cases[] = {
        {0, 0, 4, false, 0, 4, 0.5},    {0, 8, 12, false, 8, 12, 1.5},  {0, 12, 13, false, 12, 13, 1.0},
        {0, 17, 28, true, 0, 0, 0},     {0, 14, 20, false, 14, 17, 0.5}, {0, 60, 64, false, 60, 63, 2.5},
        {2, 38, 39, false, 38, 39, 1.7}, {1, 96, 104, true, 0, 0, 0},    {0, -4, 1, false, 0, 1, 0.5},
    };
    for (const auto& c : cases) {
        const Caja b = cajaCeldas(nivel.carriles[size_t(c.lane)], c.from, c.to);
        EXPECT_EQ(b.vacia, c.empty) << "lane " << c.lane << " cells " << c.from << " to " << c.to;
        if (c.empty) continue;
        EXPECT_DOUBLE_EQ(b.min.x, c.x0) << c.from;
        EXPECT_DOUBLE_EQ(b.max.x, c.x1) << c.from;
        EXPECT_DOUBLE_EQ(b.min.y, 0) << c.from;
        EXPECT_NEAR(b.max.y, c.top, 1e-12) << c.from;
        EXPECT_DOUBLE_EQ(b.min.z, 0) << c.from;
        EXPECT_DOUBLE_EQ(b.max.z, 1) << c.from;
    }
}

TEST(Vista, OnlyBoxesWhollyBeyondOnePlaneAreOutOfSight) {
    // The side view: eye (0, 3, 10) looking at the origin; 45 degrees up and down, 4:3.
    const Matriz clip = multiplicar(perspective(45, 4.0 / 3.0, 0.1, 100), lookAt({0, 3, 10}, {0, 0, 0}));
    // Half the width in sight at the origin's depth: 10.44 units away, 4.32 units tan-wise.
    const double edge = std::hypot(10, 3) * std::tan(22.5 * M_PI / 180) * 4 / 3;
    const struct {
        Caja box;
        bool out;
        const char* what;
    } cases[] = {
        {box({0, 0, 0}, {1, 0.5, 1}), false, "a cell in front"},
        {box({20, 0, 0}, {24, 0.5, 1}), true, "far to the right"},
        {box({-24, 0, 0}, {-20, 0.5, 1}), true, "far to the left"},
        {box({-0.5, 0, 12}, {0.5, 1, 13}), true, "behind the eye"},
        {box({-0.5, 2.5, 9.5}, {0.5, 3.5, 10.5}), false, "around the eye"},
        {box({-1, 0, -200}, {1, 1, -199}), true, "beyond the far plane"},
        {box({-1, 0, -80}, {1, 1, -79}), false, "short of the far plane"},
        {box({-50, 0, 0}, {50, 0.5, 1}), false, "wider than the view on both sides"},
        {box({0, 20, 0}, {1, 21, 1}), true, "far above"},
        {box({edge + 0.02, 0, -0.01}, {edge + 0.5, 0.01, 0.01}), false, "just beyond the right edge, within the margin"},
        {box({edge * 1.2, 0, -0.01}, {edge * 1.3, 0.01, 0.01}), true, "a fifth beyond the right edge"},
        {Caja{}, true, "nothing"},
    };
    for (const auto& c : cases) EXPECT_EQ(fueraDeVista(clip, c.box), c.out) << c.what;

    // Looking back along the course from above and behind the start: what was behind is in front.
    const Matriz back = multiplicar(perspective(45, 4.0 / 3.0, 0.1, 100), lookAt({50, 5, 0.5}, {0, 0, 0.5}));
    EXPECT_FALSE(fueraDeVista(back, box({20, 0, 0}, {24, 0.5, 1})));
    EXPECT_TRUE(fueraDeVista(back, box({60, 0, 0}, {64, 0.5, 1})));
}
