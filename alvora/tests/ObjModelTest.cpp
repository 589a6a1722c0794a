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
