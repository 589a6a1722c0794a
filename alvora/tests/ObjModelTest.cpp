#include <gtest/gtest.h>

#include "ObjModel.h"

TEST(ObjModel, FlatArraysPerCornerWithNormalZNegated) {
    ObjModel m;
    m.vertices = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    m.normals = {0, 0, 1};
    m.texcoords = {0, 0, 1, 0.25f};
    m.corners = {{0, 0, 0}, {1, 0, 1}, {2, -1, 7}, {2, 0, 1}, {1, 0, 0}, {9, 0, 0}};
    m.faceCorners = {3, 3};
    const FlatArrays a = toFlatArrays(m);
    ASSERT_EQ(a.corners, 6);
    ASSERT_EQ(a.vertices.size(), 18u);
    ASSERT_EQ(a.normals.size(), 18u);
    ASSERT_EQ(a.texcoords.size(), 12u);
    EXPECT_EQ(a.normals[2], -1.0f) << "+z in the file is -z in the array";
    EXPECT_EQ(a.texcoords[3], 0.25f) << "v as in the file";
    EXPECT_EQ(a.vertices[6], 0.0f);
    EXPECT_EQ(a.vertices[7], 1.0f);
    // A corner without a normal, or with an index past its list, keeps the arrays aligned.
    EXPECT_EQ(a.normals[8], 0.0f);
    EXPECT_EQ(a.texcoords[4], 0.0f);
    EXPECT_EQ(a.vertices[15], 0.0f);
    EXPECT_EQ(a.normals[17], -1.0f);
}

TEST(ObjModel, FaceCountsBeyondTheCornersStopAtTheLastCorner) {
    ObjModel m;
    m.vertices = {0, 0, 0};
    m.corners = {{0, -1, -1}, {0, -1, -1}};
    m.faceCorners = {3, 3};
    EXPECT_EQ(toFlatArrays(m).corners, 2);
}

TEST(ObjModel, SkinWeightLinesAreEmptiedBeforeTheLoaderSeesThem) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"v 0 0 0\nvw 0 1e30 0.5\nf 1 1 1\n", "v 0 0 0\n\nf 1 1 1\n"},
        {" \tvw\t0 1e30 1", ""},
        {"vw 0 1e30 1\r\nvw 1 2 3\rv 1 2 3", "\r\n\rv 1 2 3"},
        {"vwx 1\nv w\nvw\nvt 0 0\n# vw 1\n", "vwx 1\nv w\nvw\nvt 0 0\n# vw 1\n"},
        {std::string("vw\0 1\nvw 2\0 3\n", 14), std::string("vw\0 1\n\n", 7)},
    };
    for (const Case& c : cases) EXPECT_EQ(withoutSkinWeights(c.in), c.out) << c.in;
}
