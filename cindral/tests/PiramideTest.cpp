/*
 * Checks the geometry a Piramide hands to the renderer as parallel sequences of 16 vertices:
 * positions, normals, texture coordinates and the primitive, if any, that begins at each index.
 * The order is shared by all of them, four base corners and then three vertices for each of the
 * four sides, so a change to one sequence must be matched in the others.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Piramide.h"

using namespace cindral;

// Every corner: the base square, then the four sides, each two base corners and the apex; the
// primitives they start, and the texture coordinates by vertex.
TEST(Piramide, CornersApexAndPrimitives) {
    // The tile and the size differ so that swapping width and height would show.
    const double T = 2.0, S = 0.5, x = 12, y = 0.5, z = -5;
    const Piramide p(S, T, {x, y, z});
    // The apex stands over the middle of the base, half of T = 2 along x and z, and S above it.
    const Punto p00{x, y, z}, p01{x, y, z + T}, p10{x + T, y, z}, p11{x + T, y, z + T}, apex{x + 1, y + S, z + 1};
    const Punto expected[16] = {p00, p01, p10, p11, p10, p11, apex, p00, p10, apex, p01, p11, apex, p00, p01, apex};
    const Puntos v = p.vertices({100, 100, 100});  // its own position counts
    ASSERT_EQ(v.size(), 16u);
    for (size_t n = 0; n < 16; ++n) {
        EXPECT_DOUBLE_EQ(v[n].x, expected[n].x) << n;
        EXPECT_DOUBLE_EQ(v[n].y, expected[n].y) << n;
        EXPECT_DOUBLE_EQ(v[n].z, expected[n].z) << n;
    }
    const Primitiva starts[16] = {
        Primitiva::Cuadrilateros, Primitiva::Triangulos, Primitiva::Ninguna,    Primitiva::Ninguna,
        Primitiva::Triangulos,    Primitiva::Ninguna,    Primitiva::Ninguna,    Primitiva::Triangulos,
        Primitiva::Ninguna,       Primitiva::Ninguna,    Primitiva::Triangulos, Primitiva::Ninguna,
        Primitiva::Ninguna,       Primitiva::Triangulos, Primitiva::Ninguna,    Primitiva::Ninguna};
    const double texture[3][2] = {{0, 0}, {1, 0}, {0.5, 1}};
    for (int n = 0; n < 16; ++n) {
        EXPECT_EQ(p.comienzaEn(n), starts[n]) << n;
        // Being covered makes no difference to a pyramid's texture, unlike a prism's.
        for (bool covered : {false, true}) {
            EXPECT_EQ(p.coordenadaTextura(n, covered).x, texture[n % 3][0]) << n;
            EXPECT_EQ(p.coordenadaTextura(n, covered).y, texture[n % 3][1]) << n;
        }
    }
    EXPECT_EQ(p.ambiente(), 0.5) << "the spikes' material";
}

TEST(Piramide, SlantDependsOnWhereItStands) {
    // Both cases have the same size and tile and differ only in position, yet theta goes from
    // about 0.955 to 0.097.
    const struct {
        Punto at;
        double size, theta;
    } cases[] = {{{0, 0, 0}, 0.5, std::acos(1 / std::sqrt(3.0))}, {{12, 0.5, 0}, 0.5, 0.09706732682961489}};
    for (const auto& c : cases) {
        const Piramide p(c.size, 1.0, c.at);
        EXPECT_NEAR(p.theta(), c.theta, 1e-12);
        const Puntos n = p.normales();
        ASSERT_EQ(n.size(), 16u);
        const double cs = std::cos(c.theta), sn = std::sin(c.theta);
        // The base four times, then three each for the sides.
        const Punto expected[5] = {{0, -1, 0}, {cs, sn, 0}, {0, sn, -cs}, {0, sn, cs}, {-cs, sn, 0}};
        for (size_t i = 0; i < 16; ++i) {
            // Vertices 0 to 3 take the base normal; after that each three share one, so i = 8
            // gives 1 + 4 / 3 = 2, the second side.
            const Punto& e = expected[i < 4 ? 0 : 1 + (i - 4) / 3];
            EXPECT_NEAR(n[i].x, e.x, 1e-12) << i;
            EXPECT_NEAR(n[i].y, e.y, 1e-12) << i;
            EXPECT_NEAR(n[i].z, e.z, 1e-12) << i;
        }
    }
}
