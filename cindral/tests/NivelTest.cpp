/*
 * Checks the fixed course that Nivel builds: which cells hold ground, what is stacked on them, and
 * how alturaPila, cima, apilar and cubierto answer for those stacks. Each test builds its own
 * Nivel with tiles one unit long, so a cell's index is also its x. A cell is a pointer to its
 * bottom Prisma, null for a hole, and the rest of the stack hangs from it through the above links,
 * which the two helpers walk.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Nivel.h"

using namespace cindral;

namespace {

// Follows the above links until null, so a hole, whose bottom is null, counts 0.
int chainLength(const Prisma* bottom) {
    int n = 0;
    for (const Obstaculo* o = bottom; o; o = o->above) ++n;
    return n;
}

// A cell's stack from the bottom up: P for a prism, A for a pyramid, each with its size.
std::string chain(const Prisma* bottom) {
    // Default stream formatting drops trailing zeros, so a prism of size 1.0 reads P1. The
    // expected strings below must match this form exactly, including the space after each shape.
    std::ostringstream out;
    for (const Obstaculo* o = bottom; o; o = o->above)
        out << (o->forma() == Forma::Prisma ? "P" : "A") << o->size << " ";
    return out.str();
}

}  // namespace

// The whole layout, cell by cell: the runs of ground of each lane, and every stack that holds
// more than its ground prism.
TEST(Nivel, TheLayoutCellByCell) {
    const struct {
        int lane, first, last;
    } runs[] = {{0, 0, 16},  {0, 28, 53}, {0, 56, 60}, {0, 62, 62}, {0, 66, 68}, {0, 75, 76}, {0, 94, 99},
                {1, 16, 33}, {1, 48, 49}, {1, 70, 71}, {1, 79, 80}, {1, 89, 90}, {2, 34, 46}, {2, 84, 85}};
    // Cells that no run touches keep the empty string, which is what chain gives for a hole.
    std::vector<std::vector<std::string>> expected(3, std::vector<std::string>(kCeldas, ""));
    for (const auto& r : runs)
        for (int i = r.first; i <= r.last; ++i) expected[size_t(r.lane)][size_t(i)] = "P0.5 ";
    const struct {
        int lane, first, last, step;
        std::string stack;
    } stacks[] = {
        {0, 7, 8, 1, "P0.5 P0.5 "},
        {0, 9, 11, 1, "P0.5 P0.5 P0.5 "},
        {0, 12, 12, 1, "P0.5 A0.5 "},
        {0, 32, 44, 4, "P0.5 A0.8 "},
        {0, 34, 46, 4, "P0.5 A0.3 "},
        {0, 60, 60, 1, "P0.5 P1 "},
        {0, 62, 62, 1, "P0.5 P2 "},
        {1, 21, 21, 1, "P0.5 A0.6 "},
        {1, 26, 27, 1, "P0.5 P0.5 "},
        {1, 28, 30, 1, "P0.5 P0.5 P0.5 "},
        {1, 31, 33, 1, "P0.5 P0.5 P0.5 P0.5 "},
        {2, 34, 37, 1, "P0.5 P0.5 P0.5 P0.5 "},
        {2, 38, 38, 1, "P0.5 P0.5 P0.5 A0.2 "},
        {2, 39, 41, 1, "P0.5 P0.5 P0.5 "},
        {2, 42, 42, 1, "P0.5 A1.5 "},
    };
    // Must come after the runs, since each entry replaces the whole text of its cell, ground prism
    // included. With step 4, the entry from 32 to 44 sets cells 32, 36, 40 and 44 only.
    for (const auto& st : stacks)
        for (int i = st.first; i <= st.last; i += st.step) expected[size_t(st.lane)][size_t(i)] = st.stack;
    Nivel nivel(1.0);
    EXPECT_EQ(nivel.errores(), std::vector<std::string>{}) << "the layout stacks shapes on holes";
    // Fatal checks here and on the lane size, because the loops index lanes and cells by these
    // counts.
    ASSERT_EQ(nivel.numeroCarriles(), 3);
    for (size_t lane = 0; lane < 3; ++lane) {
        ASSERT_EQ(nivel.carriles[lane].size(), size_t(kCeldas));
        for (size_t i = 0; i < size_t(kCeldas); ++i)
            EXPECT_EQ(chain(nivel.carriles[lane][i]), expected[lane][i]) << "lane " << lane << " cell " << i;
    }
}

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
    } cases[] = {{0, 0, 0.5, false},  {0, 7, 1.0, false}, {0, 9, 1.5, false},  {0, 12, 1.0, true},
                 {0, 32, 1.3, true},  {0, 34, 0.8, true}, {0, 33, 0.5, false}, {0, 60, 1.5, false},
                 {0, 62, 2.5, false}, {0, 61, -1, false}, {1, 21, 1.1, true},  {1, 31, 2.0, false},
                 {2, 38, 1.7, true},  {2, 42, 2.0, true}, {2, 43, 0.5, false}, {0, 99, 0.5, false},
                 {0, 100, -1, false}, {1, 0, -1, false},  {2, 85, 0.5, false}};
    for (const auto& c : cases) {
        const Carril& lane = nivel.carriles[size_t(c.lane)];
        // A height adds up the sizes in the stack: lane 0 cell 32 is 0.5 + 0.8 = 1.3, and the
        // tolerance absorbs rounding in such sums. Cell 100 gives -1 just as a hole does.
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
    // The fatal length check above keeps these three links from being followed through null.
    const Obstaculo* pyramid = cell38->above->above->above;
    EXPECT_EQ(pyramid->forma(), Forma::Piramide);
    EXPECT_DOUBLE_EQ(pyramid->size, 0.2);
    // Three prisms of 0.5 lie under it, so its base is at 1.5.
    EXPECT_DOUBLE_EQ(pyramid->y, 1.5);
    EXPECT_DOUBLE_EQ(pyramid->x, 38.0);
    EXPECT_EQ(chainLength(nivel.carriles[0][62]), 2);
    EXPECT_DOUBLE_EQ(nivel.carriles[0][62]->above->y, 0.5);

    Prisma onAHole(0.5, 1.0, {17, 0, 0});
    EXPECT_FALSE(apilar(nullptr, &onAHole)) << "a hole has nothing to stack on";
    // The refused shape keeps the y it was built with.
    EXPECT_EQ(onAHole.y, 0);
}

TEST(Nivel, CoveredOnlyUnderAPrism) {
    Nivel nivel(1.0);
    const Prisma* cell34 = nivel.carriles[2][34];  // four prisms
    EXPECT_TRUE(cubierto(*cell34));
    EXPECT_TRUE(cubierto(*cell34->above->above));
    EXPECT_FALSE(cubierto(*cell34->above->above->above));  // the top one
    EXPECT_FALSE(cubierto(*nivel.carriles[0][12]));        // a pyramid on it
    // The third prism of its cell has a shape above it, but that shape is the pyramid, so it does
    // not count as covered.
    EXPECT_FALSE(cubierto(*nivel.carriles[2][38]->above->above));
    EXPECT_FALSE(cubierto(*nivel.carriles[0][0]));
}
