#include <gtest/gtest.h>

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

TEST(Prisma, BoxCornersAndNormals) {
    const Prisma prism(0.5, 2.0, {3, 1, 0});
    const Puntos v = prism.vertices({100, 100, 100});  // its own position counts
    ASSERT_EQ(v.size(), 24u);
    expectPoint(v[0], 3, 1, 0, "face 0 first corner");
    expectPoint(v[2], 5, 1.5, 0, "face 0 third corner");
    expectPoint(v[10], 5, 1.5, 2, "face 2 third corner");
    expectPoint(v[13], 3, 1.5, 2, "top face second corner");
    expectPoint(v[23], 5, 1, 2, "last corner");
    const Puntos n = prism.normales();
    ASSERT_EQ(n.size(), 24u);
    expectPoint(n[0], 0, 0, 1, "face 0");
    expectPoint(n[7], 0, -1, 0, "face 1");
    expectPoint(n[8], 0, 0, -1, "face 2");
    expectPoint(n[15], 0, 1, 0, "face 3");
    expectPoint(n[16], -1, 0, 0, "face 4");
    expectPoint(n[23], 1, 0, 0, "face 5");
}

TEST(Prisma, PlayerBoxStandsAtTheGivenPosition) {
    const Nivel nivel(1.0);
    const Jugador j = crearJugador(nivel);
    EXPECT_DOUBLE_EQ(j.y, 0.5);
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

TEST(Prisma, AtlasCoordinatesCoveredAndUncovered) {
    const Prisma prism(0.5, 1.0, {0, 0, 0});
    const double t1 = double(0.33f), t2 = double(0.66f);
    const struct {
        int n;
        double s, t;    // uncovered
        double cs, ct;  // covered
    } cases[] = {{0, 0.25, t1, 0.25, 0}, {1, 0.25, t2, 0.5, 0},  {4, 0.25, 0, 0.25, 0}, {10, 1, t2, 0.5, t1},
                 {13, 0.25, 1, 0.25, 1}, {15, 0.5, t2, 0.5, t2}, {17, 0, t2, 0.5, 0},   {22, 0.75, t2, 0.5, t1}};
    for (const auto& c : cases) {
        const Punto u = prism.coordenadaTextura(c.n, false), k = prism.coordenadaTextura(c.n, true);
        EXPECT_DOUBLE_EQ(u.x, c.s) << c.n;
        EXPECT_DOUBLE_EQ(u.y, c.t) << c.n;
        EXPECT_DOUBLE_EQ(k.x, c.cs) << c.n;
        EXPECT_DOUBLE_EQ(k.y, c.ct) << c.n;
    }
    EXPECT_EQ(prism.comienzaEn(0), Primitiva::Cuadrilateros);
    EXPECT_EQ(prism.comienzaEn(3), Primitiva::Ninguna);
    EXPECT_EQ(prism.comienzaEn(20), Primitiva::Cuadrilateros);
}
