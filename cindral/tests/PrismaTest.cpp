/*
 * Checks the 24 vertices of a box, four for each of six faces, for both the level's Prisma and the
 * player's cube. Vertex n belongs to face n / 4 and is its corner n % 4, and positions, normals,
 * texture coordinates and primitive starts all follow that numbering. Faces 1 and 3 are the bottom
 * and the top; the other four are the sides.
 */
#include <gtest/gtest.h>

#include <string>

#include "Jugador.h"
#include "Prisma.h"

using namespace cindral;

namespace {

void expectPoint(const Punto& p, double x, double y, double z, const char* what) {
    EXPECT_DOUBLE_EQ(p.x, x) << what;
    EXPECT_DOUBLE_EQ(p.y, y) << what;
    EXPECT_DOUBLE_EQ(p.z, z) << what;
}

}  // namespace

// Every corner of the box, face by face, as (x + a T, y + b S, z + c T), and its face's normal.
TEST(Prisma, BoxCornersAndNormals) {
    // Unequal tile and size, so that a mix-up of width and height fails.
    const double T = 2.0, S = 0.5, x = 3, y = 1, z = -5;
    const Prisma prism(S, T, {x, y, z});
    const struct {
        int corners[4][3];
        Punto normal;
    } faces[6] = {
        {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {0, 0, 1}},
        {{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {0, -1, 0}},
        {{{0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}}, {0, 0, -1}},
        {{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}, {0, 1, 0}},
        {{{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}, {-1, 0, 0}},
        {{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}, {1, 0, 0}},
    };
    const Puntos v = prism.vertices({100, 100, 100});  // its own position counts
    const Puntos n = prism.normales();
    ASSERT_EQ(v.size(), 24u);
    ASSERT_EQ(n.size(), 24u);
    for (size_t f = 0; f < 6; ++f)
        for (size_t i = 0; i < 4; ++i) {
            // Each corner is three flags that choose the near or far end of x, y and z: {1, 1, 0}
            // is (3 + 2, 1 + 0.5, -5).
            const int* abc = faces[f].corners[i];
            const std::string what = "face " + std::to_string(f) + " corner " + std::to_string(i);
            expectPoint(v[f * 4 + i], x + abc[0] * T, y + abc[1] * S, z + abc[2] * T, what.c_str());
            expectPoint(n[f * 4 + i], faces[f].normal.x, faces[f].normal.y, faces[f].normal.z, what.c_str());
        }
    EXPECT_EQ(prism.ambiente(), 0.2) << "the blocks' material";
}

TEST(Prisma, PlayerBoxStandsAtTheGivenPosition) {
    const Nivel nivel(1.0);
    const Jugador j = crearJugador(nivel);
    EXPECT_DOUBLE_EQ(j.y, 0.5);
    // Unlike the level's prism, the player's box is placed by the argument. Index 10 is 2 * 4 + 2,
    // the corner at the far end of all three axes, so each coordinate grows by 1.
    expectPoint(j.vertices({2, 0.5, -5})[10], 3, 1.5, -4, "face 2 third corner");
}

TEST(Prisma, PlayerCubeTextureCoordinatesGoRoundEachFace) {
    const struct {
        double s, t;
    } corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int n = 0; n < 24; ++n) {
        const Punto c = Jugador::coordenadaTextura(n);
        EXPECT_EQ(c.x, corners[n % 4].s) << "vertex " << n;
        EXPECT_EQ(c.y, corners[n % 4].t) << "vertex " << n;
    }
}

// Every vertex of the 4 x 3 atlas, uncovered and covered: a covered block shows plain earth on
// its four sides and keeps its bottom and top.
TEST(Prisma, AtlasCoordinatesCoveredAndUncovered) {
    const Prisma prism(0.5, 1.0, {0, 0, 0});
    // The comparisons below are exact, and 0.33f widened to double is not the double 0.33, so the
    // expected values must go through float too.
    const double a = double(0.33f), b = double(0.66f);
    const double uncovered[24][2] = {{0.25, a}, {0.25, b}, {0.5, b},  {0.5, a},  {0.25, 0}, {0.5, 0},
                                     {0.5, a},  {0.25, a}, {0.75, a}, {0.75, b}, {1, b},    {1, a},
                                     {0.25, b}, {0.25, 1}, {0.5, 1},  {0.5, b},  {0, a},    {0, b},
                                     {0.25, b}, {0.25, a}, {0.5, a},  {0.5, b},  {0.75, b}, {0.75, a}};
    // The same four points as the uncovered bottom face, vertices 4 to 7.
    const double earth[4][2] = {{0.25, 0}, {0.5, 0}, {0.5, a}, {0.25, a}};
    for (int n = 0; n < 24; ++n) {
        // For n = 9 the face is 2, a side, so when covered it takes earth[1], {0.5, 0}, in place
        // of {0.75, b}.
        const bool side = n / 4 != 1 && n / 4 != 3;
        const Punto u = prism.coordenadaTextura(n, false), k = prism.coordenadaTextura(n, true);
        EXPECT_EQ(u.x, uncovered[n][0]) << n;
        EXPECT_EQ(u.y, uncovered[n][1]) << n;
        EXPECT_EQ(k.x, side ? earth[n % 4][0] : uncovered[n][0]) << n;
        EXPECT_EQ(k.y, side ? earth[n % 4][1] : uncovered[n][1]) << n;
    }
    for (int n = 0; n < 24; ++n)
        EXPECT_EQ(prism.comienzaEn(n), n % 4 == 0 ? Primitiva::Cuadrilateros : Primitiva::Ninguna) << n;
}
