/*
 * Checks that a character finds its four texture corners in the glyph atlas, and that the score
 * line puts those corners on a row of screen rectangles.
 */
#include <gtest/gtest.h>

#include "Fuente.h"

using namespace cindral;

TEST(Fuente, GlyphCells) {
    const struct {
        char c;
        int column;
        double t0, t1;
    } cases[] = {{'a', 0, 0.75, 1},   {'m', 12, 0.75, 1},  {'n', 0, 0.5, 0.75}, {'z', 12, 0.5, 0.75},
                 {'0', 0, 0.25, 0.5}, {'9', 9, 0.25, 0.5}, {':', 11, 0, 0.25}};
    for (const auto& c : cases) {
        const Celda* cell = Fuente::instancia().celda(c.c);
        ASSERT_NE(cell, nullptr) << c.c;
        // The expected edges pass through float because the comparison is exact: 1/13 kept in
        // double would differ in its low bits and fail.
        const double s0 = double(float(c.column / 13.0)), s1 = double(float((c.column + 1) / 13.0));
        EXPECT_EQ((*cell)[0].x, s0) << c.c;
        EXPECT_EQ((*cell)[0].y, c.t0) << c.c;
        EXPECT_EQ((*cell)[1].y, c.t1) << c.c;
        EXPECT_EQ((*cell)[2].x, s1) << c.c;
        EXPECT_EQ((*cell)[3].y, c.t0) << c.c;
    }
    for (char missing : {'A', ' ', '-', '.'}) EXPECT_EQ(Fuente::instancia().celda(missing), nullptr) << missing;
}

TEST(Fuente, ScoreLine) {
    const std::vector<Glifo> line = lineaPuntaje(0);
    ASSERT_EQ(line.size(), 9u);
    EXPECT_FLOAT_EQ(line.front().x0, 0.05f);
    // Nine glyphs, each 0.025 wide, end at 0.05 + 9 * 0.025 = 0.275.
    EXPECT_FLOAT_EQ(line.back().x1, 0.275f);
    EXPECT_FLOAT_EQ(line[1].x0, 0.075f);
    EXPECT_FLOAT_EQ(line[0].y0, 0.05f);
    EXPECT_FLOAT_EQ(line[0].y1, 0.1f);
    // The top-left of the 'p' on screen shows the top-left of its cell.
    const Celda& p = *Fuente::instancia().celda('p');
    // Corner 1 of a cell holds the larger t and corner 0 the smaller, so the upper edge on screen
    // must take the larger t.
    EXPECT_EQ(line[0].coords[0].x, p[1].x);
    EXPECT_EQ(line[0].coords[0].y, p[1].y);
    EXPECT_EQ(line[0].coords[3].y, p[0].y);
    EXPECT_EQ(textoPuntaje(1234), "puntaje:1234");
    EXPECT_EQ(lineaPuntaje(1234).size(), 12u);
}
