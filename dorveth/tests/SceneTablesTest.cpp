#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTables.h"

namespace {
std::string text(const float* v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::to_string(v[i]) + " ";
    return s;
}
std::string text(const double* v) {
    std::string s;
    for (int i = 0; i < 3; ++i) s += std::to_string(v[i]) + " ";
    return s;
}
}  // namespace

TEST(SceneTables, SkyAndMaterial) {
    EXPECT_EQ(text(kSky, 4), text(std::vector<float>{0.5882353f, 0.70980394f, 1, 1}.data(), 4));
    EXPECT_EQ(text(kMaterialSpecular, 4), "1.000000 1.000000 1.000000 0.000000 ");
    EXPECT_EQ(kMaterialShininess, 10.0f);
}

TEST(SceneTables, ThreeDirectionalLights) {
    struct Want {
        float position[4], ambient[4], diffuse[4], specular[4];
    } want[kLightCount] = {
        {{3, 4, 1, 0}, {0.6f, 0.6f, 0.6f, 1}, {1, 1, 0, 1}, {1, 1, 0, 1}},
        {{1, 1, 4, 0}, {0.5f, 0.3f, 0.1f, 1}, {1, 0.5f, 0, 1}, {1, 0.5f, 0, 1}},
        {{3, 5, 3, 0}, {0.2f, 0.2f, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.9f, 0.9f, 0.9f, 1}},
    };
    for (int i = 0; i < kLightCount; ++i) {
        EXPECT_EQ(text(kLights[i].position, 4), text(want[i].position, 4)) << "light " << i;
        EXPECT_EQ(text(kLights[i].ambient, 4), text(want[i].ambient, 4)) << "light " << i;
        EXPECT_EQ(text(kLights[i].diffuse, 4), text(want[i].diffuse, 4)) << "light " << i;
        EXPECT_EQ(text(kLights[i].specular, 4), text(want[i].specular, 4)) << "light " << i;
    }
}

TEST(SceneTables, TheCameras) {
    const double want[3][3][3] = {
        {{6, 4, 30}, {6, 7, 0}, {0, 1, 0}},
        {{-20, 10, 0}, {20, -10, 0}, {0, 1, 0}},
        {{0, 0, 20}, {0, 0, -20}, {0, 1, 0}},
    };
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(text(kCameraViews[m].eye), text(want[m][0])) << "camera " << m;
        EXPECT_EQ(text(kCameraViews[m].centre), text(want[m][1])) << "camera " << m;
        EXPECT_EQ(text(kCameraViews[m].up), text(want[m][2])) << "camera " << m;
    }
}

// Texture coordinate, then position, for each corner of the top, front and back faces.
TEST(SceneTables, TheTrackFaces) {
    const float want[3][4][5] = {
        {{250, 0, 1000, 0, -2}, {0, 0, 0, 0, -2}, {0, 1, 0, 0, 2}, {250, 1, 1000, 0, 2}},
        {{0, 1, 1000, 0, 2}, {250, 1, 0, 0, 2}, {250, 0, 0, -4, 2}, {0, 0, 1000, -4, 2}},
        {{0, 0, 1000, -4, -2}, {250, 0, 0, -4, -2}, {250, 1, 0, 0, -2}, {0, 1, 1000, 0, -2}},
    };
    const float normals[3][3] = {{0, 1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(kTrackFaces[f].top, f == 0) << "face " << f;
        EXPECT_EQ(text(kTrackFaces[f].normal, 3), text(normals[f], 3)) << "face " << f;
        for (int c = 0; c < 4; ++c) {
            const TrackCorner& k = kTrackFaces[f].corners[c];
            const float got[5] = {k.s, k.t, k.x, k.y, k.z};
            EXPECT_EQ(text(got, 5), text(want[f][c], 5)) << "face " << f << " corner " << c;
        }
    }
}
