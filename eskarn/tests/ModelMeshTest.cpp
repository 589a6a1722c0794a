#include <gtest/gtest.h>

#include <cmath>

#include "ModelMesh.h"

namespace {

SubMesh square() {
    SubMesh m;
    m.vertices = {{{0, 0, 0}, {0, 0, 1}}, {{1, 0, 0}, {0, 0, 1}}, {{1, 1, 0}, {0, 0, 1}}, {{0, 1, 0}, {0, 0, -1}}};
    return m;
}

}  // namespace

TEST(ModelMesh, OnlyWholeTrianglesAreDrawnInTheirOrder) {
    const struct {
        const char* name;
        std::vector<std::vector<uint32_t>> faces;
        std::vector<float> cornerXs;
    } cases[] = {
        {"two triangles", {{0, 1, 2}, {0, 2, 3}}, {0, 1, 1, 0, 1, 0}},
        {"a point and a line between", {{0, 1, 2}, {3}, {1, 2}, {2, 3, 0}}, {0, 1, 1, 1, 0, 0}},
        {"an index past the vertices", {{0, 1, 4}, {1, 2, 3}}, {1, 1, 0}},
        {"a quad left whole", {{0, 1, 2, 3}}, {}},
    };
    for (const auto& c : cases) {
        SubMesh m = square();
        m.faces = c.faces;
        std::vector<float> xs;
        for (const SubMesh::Vertex& v : triangleCorners({m})) xs.push_back(v.position[0]);
        EXPECT_EQ(xs, c.cornerXs) << c.name;
    }
    // The index bound is each sub-mesh's own.
    SubMesh small = square(), big = square();
    small.vertices.resize(3);
    small.faces = {{0, 1, 3}};
    big.faces = {{0, 1, 3}};
    EXPECT_EQ(triangleCorners({small, big}).size(), 3u);
    EXPECT_EQ(triangleCorners({big, small}).back().normal[2], -1) << "the last corner, vertex 3 of the big one";
}

TEST(ModelMesh, BoundingSphereHoldsEveryVertex) {
    SubMesh a = square(), b;
    b.vertices = {{{3, 1, 0}, {0, 1, 0}}};
    const Sphere s = boundingSphere({a, b});
    EXPECT_FLOAT_EQ(s.centre[0], 1.5f);
    EXPECT_FLOAT_EQ(s.centre[1], 0.5f);
    EXPECT_FLOAT_EQ(s.radius, std::sqrt(1.5f * 1.5f + 0.5f * 0.5f));
    const Sphere none = boundingSphere({SubMesh{}});
    EXPECT_EQ(none.radius, 0);
}

TEST(ModelMesh, AnAnswerComesBackWholeOrNotAtAll) {
    ImportAnswer sent;
    sent.imported = true;
    sent.refusals = {"../model/firma.mtl is not a regular file"};
    SubMesh m = square();
    m.faces = {{0, 1, 2}, {3}, {0, 2, 3, 1}};
    sent.mesh = {m, SubMesh{}};
    const std::string bytes = packAnswer(sent);
    ImportAnswer got;
    ASSERT_TRUE(unpackAnswer(bytes, got));
    EXPECT_TRUE(got.imported);
    EXPECT_EQ(got.refusals, sent.refusals);
    ASSERT_EQ(got.mesh.size(), 2u);
    EXPECT_EQ(got.mesh[0].faces, m.faces);
    ASSERT_EQ(got.mesh[0].vertices.size(), m.vertices.size());
    EXPECT_EQ(got.mesh[0].vertices[3].normal[2], -1);
    EXPECT_TRUE(got.mesh[1].vertices.empty());

    ImportAnswer failed;
    failed.error = "Unable to open file \"../model/firma.obj\".";
    ASSERT_TRUE(unpackAnswer(packAnswer(failed), got));
    EXPECT_FALSE(got.imported);
    EXPECT_EQ(got.error, failed.error);
    EXPECT_TRUE(got.mesh.empty());

    // Cut anywhere, or with a byte more, the answer is refused.
    for (size_t cut = 0; cut < bytes.size(); cut += 7) EXPECT_FALSE(unpackAnswer(bytes.substr(0, cut), got)) << cut;
    EXPECT_FALSE(unpackAnswer(bytes + "x", got));
    std::string badFlag = bytes;
    badFlag[0] = 2;
    EXPECT_FALSE(unpackAnswer(badFlag, got));
}
