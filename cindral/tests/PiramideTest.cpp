/*
 * Checks the pyramid's vertex list and its normals, which share one numbering: 0 to 3 are the
 * base, then come four sides of three vertices each. The slant angle theta ties the two tests'
 * subject together, as the side normals are built from it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Piramide.h"

using namespace cindral;

TEST(Piramide, CornersApexAndPrimitives) {
    const Piramide p(0.5, 1.0, {12, 0.5, 0});
    const Puntos v = p.vertices({});
    ASSERT_EQ(v.size(), 16u);
    EXPECT_DOUBLE_EQ(v[1].z, 1.0);
    EXPECT_DOUBLE_EQ(v[2].x, 13.0);
    // The apex is the third vertex of each side. It stands over the middle of the tile, at 12 +
    // 0.5, and at the base height plus the size, 0.5 + 0.5 = 1.
    for (int apex : {6, 9, 12, 15}) {
        EXPECT_DOUBLE_EQ(v[size_t(apex)].x, 12.5);
        EXPECT_DOUBLE_EQ(v[size_t(apex)].y, 1.0);
        EXPECT_DOUBLE_EQ(v[size_t(apex)].z, 0.5);
    }
    const Primitiva starts[16] = {
        Primitiva::Cuadrilateros, Primitiva::Triangulos, Primitiva::Ninguna,    Primitiva::Ninguna,
        Primitiva::Triangulos,    Primitiva::Ninguna,    Primitiva::Ninguna,    Primitiva::Triangulos,
        Primitiva::Ninguna,       Primitiva::Ninguna,    Primitiva::Triangulos, Primitiva::Ninguna,
        Primitiva::Ninguna,       Primitiva::Triangulos, Primitiva::Ninguna,    Primitiva::Ninguna};
    for (int n = 0; n < 16; ++n) EXPECT_EQ(p.comienzaEn(n), starts[n]) << n;
    EXPECT_DOUBLE_EQ(p.coordenadaTextura(5, false).x, 0.5);
    EXPECT_DOUBLE_EQ(p.coordenadaTextura(5, false).y, 1.0);
    EXPECT_DOUBLE_EQ(p.coordenadaTextura(6, false).y, 0.0);
}

TEST(Piramide, SlantDependsOnWhereItStands) {
    // Both rows have the same size and tile, so only the position changes the angle, from about
    // 0.955 at the origin to about 0.097.
    const struct {
        Punto at;
        double size, theta;
    } cases[] = {{{0, 0, 0}, 0.5, std::acos(1 / std::sqrt(3.0))}, {{12, 0.5, 0}, 0.5, 0.09706732682961489}};
    for (const auto& c : cases) {
        const Piramide p(c.size, 1.0, c.at);
        EXPECT_NEAR(p.theta(), c.theta, 1e-12);
        const Puntos n = p.normales();
        ASSERT_EQ(n.size(), 16u);
        EXPECT_DOUBLE_EQ(n[3].y, -1);
        // Each side's normal has cos(theta) along its own horizontal axis and sin(theta) upwards,
        // which keeps its length at 1.
        EXPECT_NEAR(n[4].x, std::cos(c.theta), 1e-12);
        EXPECT_NEAR(n[7].z, -std::cos(c.theta), 1e-12);
        EXPECT_NEAR(n[10].z, std::cos(c.theta), 1e-12);
        EXPECT_NEAR(n[15].x, -std::cos(c.theta), 1e-12);
        EXPECT_NEAR(n[15].y, std::sin(c.theta), 1e-12);
    }
}
