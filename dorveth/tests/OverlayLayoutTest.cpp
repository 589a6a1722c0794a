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

std::string text(const PixelRect& r) {
    return "x " + std::to_string(r.x0) + ".." + std::to_string(r.x1) + " y " + std::to_string(r.y0) + ".." +
           std::to_string(r.y1);
}

void expectQuad(const ImageQuad& got, const char* image, PixelRect rect, float z, const std::string& what) {
    EXPECT_EQ(std::string(got.image), image) << what;
    EXPECT_EQ(text(got.rect), text(rect)) << what;
    EXPECT_EQ(got.z, z) << what;
}

void expectTint(const Tint& got, Tint want, const std::string& what) {
    EXPECT_EQ(got.r, want.r) << what;
    EXPECT_EQ(got.g, want.g) << what;
    EXPECT_EQ(got.b, want.b) << what;
}

}  // namespace

TEST(OverlayLayout, TheMenuIsItsBackgroundLogoAndPrompt) {
    struct Want {
        const char* image;
        PixelRect rect;
        float z;
        Tint tint;
        bool blended;
    } want[] = {
        {"../assets/menu.png", {0, 640, 0, 480}, 0, {0.7f, 0.7f, 0.7f}, false},
        {"../assets/UI/hb3d.png", {0, 640, 360, 480}, 1, {1, 1, 1}, true},
        {"../assets/UI/prompt.png", {80, 560, 25, 100}, 1, {1, 1, 1}, false},
    };
    ASSERT_EQ(std::size(kMenuLayers), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        const std::string what = "menu layer " + std::to_string(i);
        expectQuad(kMenuLayers[i].quad, want[i].image, want[i].rect, want[i].z, what);
        expectTint(kMenuLayers[i].tint, want[i].tint, what);
        EXPECT_EQ(kMenuLayers[i].blended, want[i].blended) << what;
    }
}

TEST(OverlayLayout, ProgressBarShowsTheShareOfTheLevel) {
    struct Case {
        float distance, right;
    } cases[] = {{0, 400}, {225, 515}, {450, 630}};
    for (const Case& c : cases) EXPECT_EQ(progressBarRight(c.distance), c.right) << "at " << c.distance;
    EXPECT_GT(progressBarRight(451), 630.0f);  // not clamped
    EXPECT_EQ(text(kProgressPlace), text({400, 630, 450, 475}));
    EXPECT_EQ(kProgressBarZ, 1.0f);
    expectQuad(kProgressFrame, "../assets/UI/progress_frame.png", {400, 630, 450, 475}, 0, "frame");
    expectTint(kProgressBarTint, {1, 0.1f, 0.1f}, "bar");
}

TEST(OverlayLayout, PausePanelAndWinScreenCoverTheWindow) {
    expectQuad(kPausePanel, "../assets/UI/pausa.png", {0, 640, 0, 480}, 0, "pause panel");
    expectQuad(kWinScreen, "../assets/win.png", {0, 640, 0, 480}, 0, "win screen");
    // Where the panel's picture puts its card, title and hint, and the top of its settings strip.
    EXPECT_EQ(text(kPauseCard), text({170, 470, 240, 360}));
    EXPECT_EQ(text(kPauseTitle), text({170, 470, 288, 352}));
    EXPECT_EQ(text(kPauseHint), text({170, 470, 254, 284}));
    EXPECT_EQ(kPauseStripTop, 112.0f);
    expectTint(kDimTint, {0.7f, 0.7f, 0.7f}, "win screen");
    expectTint(kPlainTint, {1, 1, 1}, "plain");
}

// Every indicator's rectangle, at each speed index: only the speed picture changes width.
TEST(OverlayLayout, PausePanelIndicatorRectangles) {
    for (int speed = 0; speed < 3; ++speed) {
        const PixelRect want[kIndicatorCount] = {
            {195, 210.0f + 11.0f * static_cast<float>(speed), 75, 101},
            {195, 221, 44, 70},
            {195, 221, 6, 32},
            {591, 617, 75, 101},
            {428, 454, 44, 70},
            {428, 454, 6, 32},
        };
        const auto q = pausePanelIndicators(settingsOf(false, true, speed, false, 0, CameraMode::Side));
        for (int i = 0; i < kIndicatorCount; ++i) {
            EXPECT_EQ(text(q[i].rect), text(want[i])) << "indicator " << i << " at speed index " << speed;
            EXPECT_EQ(q[i].z, 0.0f);
            EXPECT_EQ(text(kIndicatorSlots[i]), text(i == 0 ? PixelRect{195, 232, 75, 101} : want[i]))
                << "the generator's slot " << i;
        }
    }
}

TEST(OverlayLayout, PausePanelShowsTheSettings) {
    struct Case {
        Settings settings;
        const char* images[kIndicatorCount];
    } cases[] = {
        {settingsOf(false, true, 1, false, 0, CameraMode::Free), {"v2", "yes", "no", "no", "uno", "tres"}},
        {settingsOf(true, false, 0, true, 1, CameraMode::Behind), {"v1", "no", "yes", "yes", "dos", "dos"}},
        {settingsOf(false, false, 2, false, 2, CameraMode::Side), {"v3", "no", "no", "no", "tres", "uno"}},
    };
    for (const Case& c : cases) {
        const auto q = pausePanelIndicators(c.settings);
        for (int i = 0; i < kIndicatorCount; ++i)
            EXPECT_EQ(std::string(q[i].image), std::string("../assets/UI/") + c.images[i] + ".png")
                << "indicator " << i;
    }
}
