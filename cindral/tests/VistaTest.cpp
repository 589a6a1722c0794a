/*
 * Checks, on cases worked by hand, which boxes and block faces a camera can see. The helpers build
 * column-major matrices laid out as GL's, so clip, the projection times the view, needs no window.
 * Tests on cells read a new Nivel(1.0), so their numbers hold only for that level's layout. The
 * neighbours from vecinosCompartidos and the distance from alcancePlanoCercano go on into
 * carasOcultas.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Vista.h"

using namespace cindral;

namespace {

// Multiplying by pi / 360 halves the angle and turns it into radians at once: 45 degrees gives f =
// 1 / tan(22.5 degrees), about 2.414. The -1 in m[11] makes w the distance in front of the eye,
// negative behind it.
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

// v must not be the zero vector: the division would give NaN in each coordinate.
Punto normalized(const Punto& v) {
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}

// Right-handed, so the order of the arguments sets the sign: (0, 0, -1) by (0, 1, 0) gives (1, 0,
// 0), the camera's right.
Punto cross(const Punto& a, const Punto& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The camera at eye looking at centre with y up, as the game places it.
Matriz lookAt(const Punto& eye, const Punto& centre) {
    // The eye must differ from the centre and must not look straight up or down, or one of the two
    // vectors normalized here has no length.
    const Punto f = normalized({centre.x - eye.x, centre.y - eye.y, centre.z - eye.z});
    const Punto s = normalized(cross(f, {0, 1, 0}));
    const Punto u = cross(s, f);
    Matriz m{};
    // Right, up and backward: the third row is negated because the camera looks along its own
    // negative z.
    const Punto rows[3] = {s, u, {-f.x, -f.y, -f.z}};
    for (int r = 0; r < 3; ++r) {
        m[size_t(r)] = rows[r].x;
        m[size_t(4 + r)] = rows[r].y;
        m[size_t(8 + r)] = rows[r].z;
        // Minus each row's product with the eye, so that the eye itself lands on the origin.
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

// Runs take in from and leave out to. Holes and cells before the lane's start add nothing: 14 to
// 20 ends at 17, where the hole begins, and -4 to 1 starts at 0.
TEST(Vista, BoxesAroundRunsOfCells) {
    Nivel nivel(1.0);
    const struct {
        int lane, from, to;
        bool empty;
        double x0, x1, top;
    } cases[] = {
        {0, 0, 4, false, 0, 4, 0.5},     {0, 8, 12, false, 8, 12, 1.5},   {0, 12, 13, false, 12, 13, 1.0},
        {0, 17, 28, true, 0, 0, 0},      {0, 14, 20, false, 14, 17, 0.5}, {0, 60, 64, false, 60, 63, 2.5},
        {2, 38, 39, false, 38, 39, 1.7}, {1, 96, 104, true, 0, 0, 0},     {0, -4, 1, false, 0, 1, 0.5},
    };
    for (const auto& c : cases) {
        const Caja b = cajaCeldas(nivel.carriles[size_t(c.lane)], c.from, c.to);
        EXPECT_EQ(b.vacia, c.empty) << "lane " << c.lane << " cells " << c.from << " to " << c.to;
        // An empty box has no bounds to compare; the zeros in its row are only fillers.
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
    // A box is out only if all its corners lie beyond the same plane, so one that sticks out on
    // both sides stays in. The edge is about 5.77: starting 0.02 past it is 0.35 per cent too far
    // and still counts as in sight, while 1.2 times the edge does not.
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
        {box({edge + 0.02, 0, -0.01}, {edge + 0.5, 0.01, 0.01}), false,
         "just beyond the right edge, within the margin"},
        {box({edge * 1.2, 0, -0.01}, {edge * 1.3, 0.01, 0.01}), true, "a fifth beyond the right edge"},
        {Caja{}, true, "nothing"},
    };
    for (const auto& c : cases) EXPECT_EQ(fueraDeVista(clip, c.box), c.out) << c.what;

    // Looking back along the course from above and behind the start: what was behind is in front.
    const Matriz back = multiplicar(perspective(45, 4.0 / 3.0, 0.1, 100), lookAt({50, 5, 0.5}, {0, 0, 0.5}));
    // From x = 50 looking towards the origin, the box at 20 to 24 that was off to the right is now
    // ahead, and one at 60 to 64 is behind.
    EXPECT_FALSE(fueraDeVista(back, box({20, 0, 0}, {24, 0.5, 1})));
    EXPECT_TRUE(fueraDeVista(back, box({60, 0, 0}, {64, 0.5, 1})));
}

TEST(Vista, EyeOfAModelViewAndReachOfTheNearPlane) {
    // The game shifts the view down by one after looking: the eye ends up one unit higher.
    Matriz down{};
    // An identity that moves y by -1. As the left factor it acts after the view, so the eye moves
    // along the camera's tilted up vector and not the world's y: from (2, 3, 10) to about (2,
    // 3.958, 9.713).
    down[0] = down[5] = down[10] = down[15] = 1;
    down[13] = -1;
    const Punto e = ojo(multiplicar(down, lookAt({2, 3, 10}, {2, 0, 0})));
    const double up = 10 / std::hypot(10, 3), back = 3 / std::hypot(10, 3);  // the camera's up vector
    EXPECT_NEAR(e.x, 2, 1e-12);
    EXPECT_NEAR(e.y, 3 + up, 1e-12);
    EXPECT_NEAR(e.z, 10 - back, 1e-12);

    // The reach is the distance from the eye to a corner of the near plane. At depth 1 the half
    // height is 0.414 and the half width 4/3 of that, so at depth 0.1 the corner is about 0.1215
    // away.
    const double tanHalf = std::tan(22.5 * M_PI / 180);
    EXPECT_NEAR(alcancePlanoCercano(perspective(45, 4.0 / 3.0, 0.1, 100)),
                0.1 * std::sqrt(1 + tanHalf * tanHalf * (1 + 16.0 / 9.0)), 1e-12);
    // With m[11] zero and m[15] one, w is 1 everywhere: a parallel projection has no eye point,
    // and the reach is expected to be infinite.
    Matriz ortho{};
    ortho[0] = ortho[5] = 2;
    ortho[10] = -1;
    ortho[15] = 1;
    EXPECT_TRUE(std::isinf(alcancePlanoCercano(ortho)));
}

// Entries go by face: 0 back, 1 bottom, 2 front, 3 top, 4 towards the previous cell, 5 towards the
// next. An entry is null where no block covers the whole face, as under the pyramid on cell 12 or
// beside the hole at 17.
TEST(Vista, NeighboursThatShareAWholeFace) {
    Nivel nivel(1.0);
    const Carril& lane0 = nivel.carriles[0];
    const Prisma* ground7 = lane0[7];
    const Obstaculo* upper7 = ground7->above;
    const struct {
        int cell;
        const Obstaculo* block;
        Vecinos expected;
        const char* what;
    } cases[] = {
        {3, lane0[3], {nullptr, nullptr, nullptr, nullptr, lane0[2], lane0[4]}, "ground between ground"},
        {0, lane0[0], {nullptr, nullptr, nullptr, nullptr, nullptr, lane0[1]}, "the first cell"},
        {16, lane0[16], {nullptr, nullptr, nullptr, nullptr, lane0[15], nullptr}, "before a hole"},
        {7, ground7, {nullptr, nullptr, nullptr, upper7, lane0[6], lane0[8]}, "ground under a block"},
        {7, upper7, {nullptr, ground7, nullptr, nullptr, nullptr, lane0[8]->above}, "a block beside a lower cell"},
        {12, lane0[12], {nullptr, nullptr, nullptr, nullptr, lane0[11], lane0[13]}, "ground under a pyramid"},
        {12, lane0[12]->above, {}, "a pyramid shares nothing"},
        {60, lane0[60]->above, {nullptr, lane0[60], nullptr, nullptr, nullptr, nullptr}, "a tall block alone"},
    };
    for (const auto& c : cases) {
        const Vecinos v = vecinosCompartidos(lane0, c.cell, *c.block);
        for (size_t f = 0; f < 6; ++f) EXPECT_EQ(v[f], c.expected[f]) << c.what << ", face " << f;
    }
}

TEST(Vista, FacesHiddenFromAnEyeOutsideTheBlocksThatHideThem) {
    Nivel nivel(1.0);
    const Carril& lane0 = nivel.carriles[0];
    const double reach = alcancePlanoCercano(perspective(45, 4.0 / 3.0, 0.1, 100));
    const double nan = std::nan("");
    // One bit per face, numbered as in Vecinos: faces 0, 1, 4 and 5 give 1 + 2 + 16 + 32 = 51.
    auto bits = [](std::initializer_list<int> faces) {
        unsigned b = 0;
        for (int f : faces) b |= 1u << f;
        return b;
    };
    // Cell 3 spans x 3 to 4 with its top at 0.5, and the reach is about 0.1215. An eye 0.05 from
    // the block hides nothing, since the near plane may cut into it; at 1.3 times the reach, faces
    // are hidden again. A shared face shows only to an eye inside the neighbour that covers it. A
    // NaN eye must hide nothing, so that the whole block is drawn.
    const struct {
        int cell;
        Punto eye;
        unsigned hidden;
        const char* what;
    } cases[] = {
        {3, {3.5, 5, 10}, bits({0, 1, 4, 5}), "from above and in front: the back, bottom and both sides"},
        {3, {10, 5, 10}, bits({0, 1, 4, 5}), "from the right: the right side is shared with the next cell"},
        {3, {-10, -5, -10}, bits({2, 3, 4, 5}), "from below, behind and left"},
        {16, {30, 0.25, 0.5}, bits({0, 1, 2, 3, 4}), "from beyond the hole: only the end face shows"},
        {3, {3.5, 0.25, 0.5}, 0, "from inside the block"},
        {3, {3.5, 0.55, 0.5}, 0, "from just above the top, where the near plane cuts it"},
        {3, {3.5, 0.5 + 1.3 * reach, 0.5}, bits({0, 1, 2, 4, 5}), "from just beyond the near plane's reach"},
        {3, {4.5, 0.25, 0.5}, bits({0, 1, 2, 3, 4}), "from inside the next block: only the shared face shows"},
        {3, {4.05, 0.25, 0.5}, 0, "from just inside the next block, within the near plane's reach of this one"},
        {3, {nan, 1, 1}, 0, "from nowhere"},
    };
    for (const auto& c : cases) {
        const Obstaculo& block = *lane0[size_t(c.cell)];
        EXPECT_EQ(carasOcultas(block, vecinosCompartidos(lane0, c.cell, block), c.eye, reach), c.hidden) << c.what;
    }
    // The pyramid on cell 12 hides nothing from anywhere: it is not closed.
    const Obstaculo& pyramid = *lane0[12]->above;
    EXPECT_EQ(carasOcultas(pyramid, vecinosCompartidos(lane0, 12, pyramid), {12.5, 5, 10}, reach), 0u);
    // The block below a block: its top is shared, and hidden whenever the eye is outside the upper one.
    const Obstaculo& ground7 = *lane0[7];
    const Vecinos v7 = vecinosCompartidos(lane0, 7, ground7);
    EXPECT_TRUE(carasOcultas(ground7, v7, {7.5, 5, 10}, reach) & bits({3}));
    // At y 0.75 the eye is inside the upper block and 0.25 above the shared face, beyond the
    // reach, so that face is in sight and must be drawn.
    EXPECT_FALSE(carasOcultas(ground7, v7, {7.5, 0.75, 0.5}, reach) & bits({3}));
}
