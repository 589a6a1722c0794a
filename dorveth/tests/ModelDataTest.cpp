#include <gtest/gtest.h>

#include <string>

#include "ModelData.h"

namespace {
ModelData twoMeshes() {
    ModelData m;
    m.readable = true;
    m.notes = {"../assets/x.mtl does not exist, named by ../assets/spike.obj"};
    m.meshes.push_back({{1, 0.5f, 0}, {{{1, 2, 3}, {0, 0, 1}, 1}, {{4, 5, 6}, {0, 1, 0}, 1}}});
    m.meshes.push_back({{0, 0, 0}, {{{-1, -2, -3}, {0, 0, 0}, 0}}});
    return m;
}
}  // namespace

TEST(ModelData, WhatTheChildSendsArrivesWhole) {
    const ModelData sent = twoMeshes();
    ModelData got;
    ASSERT_TRUE(decodeModel(encodeModel(sent), got));
    EXPECT_TRUE(got.readable);
    EXPECT_EQ(got.notes, sent.notes);
    ASSERT_EQ(got.meshes.size(), sent.meshes.size());
    for (size_t m = 0; m < sent.meshes.size(); ++m) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(got.meshes[m].colour[i], sent.meshes[m].colour[i]);
        ASSERT_EQ(got.meshes[m].corners.size(), sent.meshes[m].corners.size());
        for (size_t c = 0; c < sent.meshes[m].corners.size(); ++c) {
            const ModelCorner &a = got.meshes[m].corners[c], &b = sent.meshes[m].corners[c];
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(a.position[i], b.position[i]);
                EXPECT_EQ(a.normal[i], b.normal[i]);
            }
            EXPECT_EQ(a.hasNormal, b.hasNormal);
        }
    }
    ModelData unreadable;
    unreadable.problem = "no tiene caras de 3 o 4 lados";
    ASSERT_TRUE(decodeModel(encodeModel(unreadable), got));
    EXPECT_FALSE(got.readable);
    EXPECT_EQ(got.problem, unreadable.problem);
    EXPECT_TRUE(got.meshes.empty());
}

// An answer cut anywhere short, or with bytes after its end, is no model at all.
TEST(ModelData, AnAnswerCutShortOrOverlongIsRefused) {
    const std::string whole = encodeModel(twoMeshes());
    for (size_t keep = 0; keep < whole.size(); ++keep) {
        ModelData got;
        got.readable = true;
        EXPECT_FALSE(decodeModel(whole.substr(0, keep), got)) << keep << " of " << whole.size() << " bytes";
        EXPECT_FALSE(got.readable);
        EXPECT_TRUE(got.meshes.empty());
    }
    ModelData got;
    EXPECT_FALSE(decodeModel(whole + "x", got));
    std::string badFlag = whole;
    badFlag[0] = 2;
    EXPECT_FALSE(decodeModel(badFlag, got));
}
