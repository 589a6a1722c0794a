#include <gtest/gtest.h>

#include "Course.h"
#include "TestSupport.h"

TEST(Course, LayoutHasTheFixedCountsAndCells) {
    Course c(noTextures());
    int filled = 0, spikes = 0, single = 0, doubles = 0, triples = 0;
    for (int i = 0; i < Course::length; ++i) {
        const Obstaculo* o = c.cell(i);
        if (!o) continue;
        ++filled;
        if (o->deadly) ++spikes;
        else if (o->height == 1) ++single;
        else if (o->height == 2) ++doubles;
        else if (o->height == 3) ++triples;
    }
    EXPECT_EQ(filled, 65);
    EXPECT_EQ(spikes, 32);
    EXPECT_EQ(single, 11);
    EXPECT_EQ(doubles, 16);
    EXPECT_EQ(triples, 6);

    for (int i : {0, 9, 11, 13, 129, 200, 255}) EXPECT_EQ(c.cell(i), nullptr) << i;
    EXPECT_EQ(c.cell(-1), nullptr);
    EXPECT_EQ(c.cell(256), nullptr);
    struct {
        int cell;
        float height;
        bool deadly;
    } samples[] = {
        {10, 1, true}, {20, 1, false}, {33, 2, false}, {38, 3, false}, {91, 1, true}, {120, 3, false}, {128, 1, true},
    };
    for (const auto& s : samples) {
        ASSERT_NE(c.cell(s.cell), nullptr) << s.cell;
        EXPECT_EQ(c.cell(s.cell)->height, s.height) << s.cell;
        EXPECT_EQ(c.cell(s.cell)->deadly, s.deadly) << s.cell;
    }
    EXPECT_EQ(c.cell(10), c.cell(128)) << "cells share one object per kind";
}

TEST(Course, EveryCellOfTheLayout) {
    // ' ' empty, 'p' spike, '1' single, '2' double, '3' triple; one character a cell.
    const std::string layout = std::string(10, ' ') +  // 0-9
                               "p   pp    1   1p    111222333ppp   1   pp   2   pp2    222ppp   2   p222ppp222pppp111p"
                               "   pp   2   1p   pp   333ppp   1p";
    ASSERT_EQ(layout.size(), 129u) << "the last filled cell is 128";
    Course c(noTextures());
    for (int i = 0; i < Course::length; ++i) {
        const char kind = i < int(layout.size()) ? layout[size_t(i)] : ' ';
        const Obstaculo* o = c.cell(i);
        if (kind == ' ') {
            EXPECT_EQ(o, nullptr) << "cell " << i;
            continue;
        }
        ASSERT_NE(o, nullptr) << "cell " << i;
        EXPECT_EQ(o->deadly, kind == 'p') << "cell " << i;
        EXPECT_EQ(o->height, kind == 'p' ? 1.0f : float(kind - '0')) << "cell " << i;
    }
}

TEST(Course, LoadsObstacleTexturesThenItsOwn) {
    RecordingLoader rec;
    Course c(rec.loader());
    std::vector<std::string> expected = {"../texturas/stone.png",  "../texturas/stone.png",   "../texturas/stone.png",
                                         "../texturas/pincho.png", "../texturas/mcgrass.png", "../texturas/zelk.jpg",
                                         "../texturas/dirt.png"};
    EXPECT_EQ(rec.paths, expected);
    EXPECT_EQ(c.cell(10)->texture, 4u);
    EXPECT_EQ(c.grass, 5u);
    EXPECT_EQ(c.goal, 6u);
    EXPECT_EQ(c.dirt, 7u);
}

TEST(Course, GroundUnderTakesTheHigherOfTheTwoCells) {
    Course c(noTextures());
    struct {
        float x, ground;
    } cases[] = {
        {0, 0},       // both empty
        {9.5f, 1},    // empty and a spike: spikes count too
        {19.5f, 1},   // empty and a cube
        {20, 1},      // on the cube, the next cell empty
        {21.01f, 0},  // past it
        {32.5f, 2},   // single then double
        {35.5f, 3},   // double then triple
        {37.2f, 3},   // two triples
        {128.5f, 1},  // the last spike
        {300, 0},     // off the far end
        {-5, 0},      // before the start
    };
    for (const auto& k : cases) EXPECT_EQ(c.groundUnder(k.x), k.ground) << "x = " << k.x;
}

TEST(Course, DrawPaintsEachFilledCellThenTheGroundThenTheGoal) {
    CourseRecorder painter;
    Course c(noTextures());
    c.draw(true, painter);
    ASSERT_EQ(painter.calls.size(), 65u + 2);
    EXPECT_EQ(painter.calls[0], "spike 10");
    EXPECT_EQ(painter.calls[3], "cube 20");
    EXPECT_EQ(painter.calls[9], "column2 33");
    EXPECT_EQ(painter.calls[12], "column3 36");
    EXPECT_EQ(painter.calls[64], "spike 128");
    EXPECT_EQ(painter.calls[65], "ground 256");
    EXPECT_EQ(painter.calls[66], "goal 132");
}
