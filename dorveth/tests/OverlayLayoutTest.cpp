#include <gtest/gtest.h>

#include <string>

#include "OverlayLayout.h"

namespace {
Settings settingsOf(bool wireframe, bool textures, int speedIndex, bool smoothShading, int lightIndex,
                    CameraMode cameraMode) {
    Settings s;
    s.wireframe = wireframe;
    s.textures = textures;
    s.speedIndex = speedIndex;
    s.smoothShading = smoothShading;
    s.lightIndex = lightIndex;
    s.cameraMode = cameraMode;
    return s;
}
}  // namespace

TEST(OverlayLayout, ProgressBarShowsTheShareOfTheLevel) {
    EXPECT_EQ(progressBarRight(0), 400.0f);
    EXPECT_EQ(progressBarRight(225), 515.0f);
    EXPECT_EQ(progressBarRight(450), 630.0f);
    EXPECT_GT(progressBarRight(451), 630.0f);  // not clamped
}

TEST(OverlayLayout, PausePanelShowsTheSettings) {
    auto q = pausePanelIndicators(settingsOf(false, true, 1, false, 0, CameraMode::Free));
    const char* want[] = {"v2", "yes", "no", "no", "uno", "tres"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(std::string(q[i].image), std::string("../assets/UI/") + want[i] + ".png");
    EXPECT_EQ(q[0].x1, 221.0f);

    q = pausePanelIndicators(settingsOf(true, false, 0, true, 1, CameraMode::Behind));
    const char* want2[] = {"v1", "no", "yes", "yes", "dos", "dos"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(std::string(q[i].image), std::string("../assets/UI/") + want2[i] + ".png");
    EXPECT_EQ(q[0].x1 - q[0].x0, 15.0f);
    EXPECT_EQ(pausePanelIndicators(settingsOf(false, false, 2, false, 2, CameraMode::Side))[0].x1 - 195.0f, 37.0f);
    EXPECT_EQ(std::string(pausePanelIndicators(settingsOf(false, false, 2, false, 2, CameraMode::Side))[4].image),
              "../assets/UI/tres.png");
}
