#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>
#include <tiny_obj_loader.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "extrude.h"
#include "files.h"
#include "mesh.h"
#include "scratch_dir.h"

namespace {

ag::Mesh sampleModel() {
    ag::Mesh m;
    ag::Material wood;
    wood.name = "wood";
    wood.diffuse[0] = 0.6f;
    wood.diffuseMap = "wood.png";
    ag::Material leaf;
    leaf.name = "leaf";
    leaf.diffuse[1] = 0.9f;
    int w = m.addMaterial(wood), l = m.addMaterial(leaf);
    m.append(ag::tree(2.0f, w, l, 3));
    m.append(ag::box({2, 0, 0}, {3, 1, 1}, w));
    return m;
}

}  // namespace

TEST(ObjFiles, ReadBackWithAssimpAndTinyobjloader) {
    ag::Mesh m = sampleModel();
    std::string obj = tempDir() + "/tree.obj";
    ASSERT_TRUE(ag::writeObj(obj, m, "tree.mtl"));

    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(obj, aiProcess_Triangulate);
    ASSERT_NE(scene, nullptr) << importer.GetErrorString();
    unsigned faces = 0;
    for (unsigned i = 0; i < scene->mNumMeshes; ++i) faces += scene->mMeshes[i]->mNumFaces;
    EXPECT_GE(faces, m.faces.size());
    bool sawWood = false;
    for (unsigned i = 0; i < scene->mNumMaterials; ++i) {
        aiString name;
        scene->mMaterials[i]->Get(AI_MATKEY_NAME, name);
        if (std::string(name.C_Str()) == "wood") {
            sawWood = true;
            aiString tex;
            EXPECT_EQ(scene->mMaterials[i]->GetTexture(aiTextureType_DIFFUSE, 0, &tex), AI_SUCCESS);
            EXPECT_STREQ(tex.C_Str(), "wood.png");
        }
    }
    EXPECT_TRUE(sawWood);

    tinyobj::ObjReaderConfig config;
    config.triangulate = false;
    tinyobj::ObjReader reader;
    ASSERT_TRUE(reader.ParseFromFile(obj, config)) << reader.Error();
    size_t total = 0;
    for (const auto& shape : reader.GetShapes()) total += shape.mesh.num_face_vertices.size();
    EXPECT_EQ(total, m.faces.size());
    ASSERT_EQ(reader.GetMaterials().size(), 2u);
    EXPECT_EQ(reader.GetMaterials()[0].diffuse_texname, "wood.png");
    EXPECT_EQ(reader.GetAttrib().normals.size(), m.normals.size() * 3);
}

TEST(Builders, ShapesHaveTheirExtentsAndFaceKinds) {
    ag::Vec3 lo, hi;
    ag::Mesh b = ag::box({-1, 0, -1}, {1, 2, 1});
    b.bounds(lo, hi);
    EXPECT_FLOAT_EQ(hi.y - lo.y, 2.0f);
    EXPECT_EQ(b.faces.size(), 6u);
    ag::Mesh p = ag::pyramid({0, -1, 0}, 1, 2, -1, true);
    p.bounds(lo, hi);
    EXPECT_FLOAT_EQ(lo.y, -1.0f);
    EXPECT_FLOAT_EQ(hi.y, 1.0f);
    for (const ag::Face& f : p.faces) EXPECT_EQ(f.vertices.size(), 4u) << "quads only when asked";
    ag::Mesh text = ag::blockText("HI", 0.1f, 0.2f);
    EXPECT_EQ(text.faces.size(), 6u * (17 + 15)) << "H has 17 cells and I 15 in the 5x7 font";
    // Outward normals: the box's top face points up.
    bool up = false;
    for (const ag::Vec3& n : b.normals) up = up || (n.y > 0.99f);
    EXPECT_TRUE(up);
}

// Summed face area of a mesh per facing (+x, -x, +y, -y, +z, -z), for flat quads.
static std::array<double, 6> areaByFacing(const ag::Mesh& m) {
    std::array<double, 6> area{};
    for (const ag::Face& f : m.faces) {
        if (f.vertices.size() != 4) continue;
        ag::Vec3 a = m.positions[f.vertices[0].position], b = m.positions[f.vertices[1].position],
                 c = m.positions[f.vertices[2].position];
        ag::Vec3 n = ag::cross(ag::sub(b, a), ag::sub(c, b));  // a rectangle: |n| is its area
        const float comps[3] = {n.x, n.y, n.z};
        for (int axis = 0; axis < 3; ++axis)
            if (comps[axis] > 1e-6f) area[axis * 2] += comps[axis];
            else if (comps[axis] < -1e-6f) area[axis * 2 + 1] -= comps[axis];
    }
    return area;
}

// The two meshes span the same box.
static void expectSameBounds(const ag::Mesh& a, const ag::Mesh& b) {
    ag::Vec3 lo1, hi1, lo2, hi2;
    a.bounds(lo1, hi1);
    b.bounds(lo2, hi2);
    EXPECT_FLOAT_EQ(lo1.x, lo2.x);
    EXPECT_FLOAT_EQ(lo1.y, lo2.y);
    EXPECT_FLOAT_EQ(lo1.z, lo2.z);
    EXPECT_FLOAT_EQ(hi1.x, hi2.x);
    EXPECT_FLOAT_EQ(hi1.y, hi2.y);
    EXPECT_FLOAT_EQ(hi1.z, hi2.z);
}

TEST(SolidBlockText, SameLettersAsTheBoxesWithOnlyOutsideFaces) {
    for (const char* text : {"HEXABOUND", "A-1!", "I"}) {
        SCOPED_TRACE(text);
        const float cell = 3.0f, depth = 6.0f;
        ag::Mesh boxes = ag::blockText(text, cell, depth), solid = ag::solidBlockText(text, cell, depth);
        expectSameBounds(boxes, solid);
        EXPECT_LT(solid.faces.size() * 2, boxes.faces.size());
        const auto a = areaByFacing(boxes), b = areaByFacing(solid);
        EXPECT_NEAR(b[4], a[4], 1e-3) << "the front covers every pixel once";
        EXPECT_NEAR(b[5], a[5], 1e-3);
        // A closed surface faces each way as much as the opposite way.
        EXPECT_NEAR(b[0], b[1], 1e-3);
        EXPECT_NEAR(b[2], b[3], 1e-3);
        EXPECT_GT(b[0], 0);
        EXPECT_GT(b[2], 0);
    }
}

TEST(ExtrudeMaskSurface, TheBoxesSolidWithOnlyItsOutsideFaces) {
    // Masks as rows of text, '#' covered: a ring with a hole, a staircase, a letter, a full block.
    const std::vector<std::vector<std::string>> masks = {
        {"#####", "#...#", "#.#.#", "#...#", "#####"},
        {"#...", "##..", ".##.", "..##"},
        {"##..", "#...", "###."},
        {"###", "###"},
    };
    for (const auto& rows : masks) {
        SCOPED_TRACE(rows[0]);
        const int w = int(rows[0].size()), h = int(rows.size());
        ag::Image img(w, h, 4, ag::rgb(0, 0, 0, 0));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (rows[size_t(y)][size_t(x)] == '#') img.set(x, y, ag::rgb(255, 255, 255));
        const float cell = 2.0f, depth = 3.0f;
        const ag::Mesh boxes = ag::extrudeMask(img, cell, depth), surface = ag::extrudeMaskSurface(img, cell, depth);
        expectSameBounds(boxes, surface);
        // Each side faces out exactly where a covered pixel meets a bare one (or the edge).
        auto covered = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < w && y < h && rows[size_t(y)][size_t(x)] == '#';
        };
        std::array<double, 6> expected{};  // +x, -x, +y, -y, +z, -z
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!covered(x, y)) continue;
                if (!covered(x + 1, y)) expected[0] += cell * depth;
                if (!covered(x - 1, y)) expected[1] += cell * depth;
                if (!covered(x, y - 1)) expected[2] += cell * depth;  // row 0 is the top
                if (!covered(x, y + 1)) expected[3] += cell * depth;
                expected[4] += cell * cell;
                expected[5] += cell * cell;
            }
        const auto area = areaByFacing(surface);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(area[size_t(i)], expected[size_t(i)], 1e-3) << "facing " << i;
        EXPECT_LE(surface.faces.size(), boxes.faces.size());
        // Every face turns counter-clockwise to its own normal.
        for (const ag::Face& f : surface.faces) {
            const ag::Vec3 a = surface.positions[size_t(f.vertices[0].position)],
                           b = surface.positions[size_t(f.vertices[1].position)],
                           c = surface.positions[size_t(f.vertices[2].position)];
            const ag::Vec3 n = surface.normals[size_t(f.vertices[0].normal)];
            EXPECT_GT(ag::dot(ag::cross(ag::sub(b, a), ag::sub(c, b)), n), 0);
        }
    }
}
