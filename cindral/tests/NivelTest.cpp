#include <gtest/gtest.h>

#include "Nivel.h"

using namespace cindral;

namespace {

int chainLength(const Prisma* bottom) {
    int n = 0;
    for (const Obstaculo* o = bottom; o; o = o->above) ++n;
    return n;
}

}  // namespace

TEST(Nivel, HolesOfTheFirstLane) {
    Nivel nivel(1.0);
    const Carril& lane0 = nivel.carriles[0];
    EXPECT_NE(lane0[16], nullptr);
    for (int i = 17; i <= 27; ++i) EXPECT_EQ(lane0[size_t(i)], nullptr) << "cell " << i;
    EXPECT_NE(lane0[28], nullptr);
    EXPECT_EQ(alturaPila(lane0, 18), -1);
    EXPECT_EQ(cima(lane0, 18), nullptr);
}

TEST(Nivel, StackHeightsAndTops) {
    Nivel nivel(1.0);
    const struct {
        int lane, cell;
        double height;
        bool pyramidOnTop;
    } cases[] = {{0, 0, 0.5, false},   {0, 7, 1.0, false},  {0, 9, 1.5, false},  {0, 12, 1.0, true},
                 {0, 32, 1.3, true},   {0, 34, 0.8, true},  {0, 33, 0.5, false}, {0, 60, 1.5, false},
                 {0, 62, 2.5, false},  {0, 61, -1, false},  {1, 21, 1.1, true},  {1, 31, 2.0, false},
                 {2, 38, 1.7, true},   {2, 42, 2.0, true},  {2, 43, 0.5, false}, {0, 99, 0.5, false},
                 {0, 100, -1, false},  {1, 0, -1, false},   {2, 85, 0.5, false}};
    for (const auto& c : cases) {
        const Carril& lane = nivel.carriles[size_t(c.lane)];
        EXPECT_NEAR(alturaPila(lane, c.cell), c.height, 1e-12) << "lane " << c.lane << " cell " << c.cell;
        const Obstaculo* top = cima(lane, c.cell);
        if (c.height > 0) {
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->forma() == Forma::Piramide, c.pyramidOnTop) << "lane " << c.lane << " cell " << c.cell;
        }
    }
}

TEST(Nivel, StackingPlacesEachShapeOnTheOneBelow) {
    Nivel nivel(1.0);
    const Prisma* cell38 = nivel.carriles[2][38];
    ASSERT_EQ(chainLength(cell38), 4);  // ground, two prisms and a pyramid of 0.2
    const Obstaculo* pyramid = cell38->above->above->above;
    EXPECT_EQ(pyramid->forma(), Forma::Piramide);
    EXPECT_DOUBLE_EQ(pyramid->size, 0.2);
    EXPECT_DOUBLE_EQ(pyramid->y, 1.5);
    EXPECT_DOUBLE_EQ(pyramid->x, 38.0);
    EXPECT_EQ(chainLength(nivel.carriles[0][62]), 2);
    EXPECT_DOUBLE_EQ(nivel.carriles[0][62]->above->y, 0.5);
}

TEST(Nivel, CoveredOnlyUnderAPrism) {
    Nivel nivel(1.0);
    const Prisma* cell34 = nivel.carriles[2][34];  // four prisms
    EXPECT_TRUE(cubierto(*cell34));
    EXPECT_TRUE(cubierto(*cell34->above->above));
    EXPECT_FALSE(cubierto(*cell34->above->above->above));  // the top one
    EXPECT_FALSE(cubierto(*nivel.carriles[0][12]));        // a pyramid on it
    EXPECT_FALSE(cubierto(*nivel.carriles[2][38]->above->above));
    EXPECT_FALSE(cubierto(*nivel.carriles[0][0]));
}
