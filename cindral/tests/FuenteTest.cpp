#include <gtest/gtest.h>

#include <string>

#include "Fuente.h"

using namespace cindral;

// Every character of the font: its cell in the 13 x 4 grid, all four corners.
TEST(Fuente, GlyphCells) {
    const struct {
        std::string chars;
        int firstColumn;
        double t0, t1;
    } rows[] = {{"abcdefghijklm", 0, 0.75, 1},
                {"nopqrstuvwxyz", 0, 0.5, 0.75},
                {"0123456789", 0, 0.25, 0.5},
                {":", 11, 0, 0.25}};
    int found = 0;
    for (const auto& row : rows)
        for (size_t k = 0; k < row.chars.size(); ++k) {
            const char ch = row.chars[k];
            const Celda* cell = Fuente::instancia().celda(ch);
            ASSERT_NE(cell, nullptr) << ch;
            const int column = row.firstColumn + int(k);
            const double s0 = double(float(column / 13.0)), s1 = double(float((column + 1) / 13.0));
            const double expected[4][2] = {{s0, row.t0}, {s0, row.t1}, {s1, row.t1}, {s1, row.t0}};
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_EQ((*cell)[i].x, expected[i][0]) << ch << " corner " << i;
                EXPECT_EQ((*cell)[i].y, expected[i][1]) << ch << " corner " << i;
                EXPECT_EQ((*cell)[i].z, 0) << ch << " corner " << i;
            }
            ++found;
        }
    EXPECT_EQ(found, 37);
    for (char missing : {'A', 'Z', ' ', '-', '.', ';', '\0'})
        EXPECT_EQ(Fuente::instancia().celda(missing), nullptr) << int(missing);
}

// Each glyph of a line is 0.025 wide and 0.05 high, side by side from 0.05 of the width at the
// left and 0.05 of the height at the top, showing its cell upright.
TEST(Fuente, ScoreLine) {
    EXPECT_EQ(textoPuntaje(0), "puntaje:0");
    EXPECT_EQ(textoPuntaje(1234567890), "puntaje:1234567890");
    for (int score : {0, 1234567890}) {
        const std::string text = textoPuntaje(score);
        const std::vector<Glifo> line = lineaPuntaje(score);
        ASSERT_EQ(line.size(), text.size()) << score;
        for (size_t k = 0; k < line.size(); ++k) {
            const Glifo& g = line[k];
            EXPECT_FLOAT_EQ(g.x0, float(0.05 + 0.025 * double(k))) << text << " glyph " << k;
            EXPECT_FLOAT_EQ(g.x1, float(0.075 + 0.025 * double(k))) << text << " glyph " << k;
            EXPECT_EQ(g.y0, 0.05f) << k;
            EXPECT_EQ(g.y1, 0.1f) << k;
            // Top-left, top-right, bottom-right, bottom-left of the screen show the cell's
            // (s0, t1), (s1, t1), (s1, t0), (s0, t0).
            const Celda& c = *Fuente::instancia().celda(text[k]);
            const size_t corner[4] = {1, 2, 3, 0};
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(g.coords[i].x, c[corner[i]].x) << text[k] << " corner " << i;
                EXPECT_EQ(g.coords[i].y, c[corner[i]].y) << text[k] << " corner " << i;
            }
        }
        EXPECT_FLOAT_EQ(line.back().x1, float(0.05 + 0.025 * double(text.size()))) << "no gap between glyphs";
    }
    EXPECT_FLOAT_EQ(lineaPuntaje(0).back().x1, 0.275f);
}
