#include <gtest/gtest.h>

#include <cmath>

#include "Camera.h"
#include "Cube.h"
#include "TestSupport.h"

namespace {

void expectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

}  // namespace

TEST(Camera, RotateTurnsAboutTheAxis) {
    const float quarter = 3.14159265f / 2;
    expectNear(rotate({1, 0, 0}, {0, 0, 1}, quarter), {0, 1, 0}, "x about z");
    expectNear(rotate({1, 0, 0}, {0, 0, 5}, quarter), {0, 1, 0}, "the axis is normalised");
    expectNear(rotate({0, 0, 2}, {0, 0, 1}, 1.0f), {0, 0, 2}, "along the axis");
    expectNear(rotate({0, 1, 0}, {1, 0, 0}, quarter), {0, 0, 1}, "y about x");
    expectNear(rotate({3, 4, 5}, {0, 0, 0}, 1.0f), {3, 4, 5}, "no axis, no turn");
}

TEST(Camera, FollowsTheTargetFromTheEyeVector) {
    CountingLoader loader;
    Cube cube({4, 0, 0}, {7, 0, -1}, loader);
    Camera camera({0.5f, 10, -0.2f});
    camera.target = &cube;
    camera.update(0, 0);
    expectNear(camera.eye(), {7.5f, 10, -1.2f}, "eye");
    expectNear(camera.center(), {7, 0, -1}, "looks at the cube");
    camera.zoomOut();
    camera.update(0, 0);
    expectNear(camera.eye(), {7 + 0.55f, 11, -1.22f}, "zoomed out by a tenth");
}

TEST(Camera, ZoomStopsAtItsLimits) {
    struct Case {
        void (Camera::*zoom)();
        int acts;
        float last;
    } cases[] = {{&Camera::zoomIn, 9, 0.1f}, {&Camera::zoomOut, 21, 3.1f}};
    for (const Case& c : cases) {
        Camera camera({0, 10, 0});
        int acted = 0;
        for (int i = 0; i < 40; ++i) {
            const float before = camera.zoom;
            (camera.*c.zoom)();
            acted += camera.zoom != before;
        }
        EXPECT_EQ(acted, c.acts);
        EXPECT_NEAR(camera.zoom, c.last, 1e-5f);
    }
}

TEST(Camera, ViewsCycleAndResetTheAngles) {
    Camera c({0.5f, 10, -0.2f});
    c.yaw = 30;
    c.pitch = 20;
    c.zoom = 2;
    const Vec3 views[] = {{-10, 0, -4}, {-5, 5, -4}, {0, 10, -0.2f}};
    for (const Vec3& v : views) {
        c.nextView();
        expectNear(c.eyeVector, v, "preset");
        EXPECT_EQ(c.yaw, 0.0f);
        EXPECT_EQ(c.pitch, 0.0f);
    }
    EXPECT_EQ(c.view, 0);
    EXPECT_EQ(c.zoom, 2.0f) << "zoom is kept";
}

TEST(Camera, MouseLookTurnsByHalfADegreePerPixelWithPitchClamped) {
    Camera c({0, 10, 0});
    c.update(100, 100);
    c.update(120, 100);
    EXPECT_EQ(c.yaw, 0.0f) << "no turning without mouse look";
    c.setMouseLook(true);
    c.update(140, 100);
    EXPECT_FLOAT_EQ(c.yaw, 10.0f) << "no jump from the motion made before";
    // Yaw turns the eye vector about z: 10 degrees of (0, 10, 0).
    EXPECT_NEAR(c.eye().x, -10 * std::sin(10 * 3.14159265f / 180), 1e-3f);
    c.update(140, 500);
    EXPECT_EQ(c.pitch, 80.0f);
    c.update(140, -2000);
    EXPECT_EQ(c.pitch, -80.0f);
}

// Asked for 200 degrees, the pitch is held at 80 before the eye vector is turned: the eye
// stands 80 degrees up from the side view, not 200 round.
TEST(Camera, ThePitchIsClampedBeforeTheEyeIsTurned) {
    Camera c({0, 10, 0});
    c.setMouseLook(true);
    c.update(0, 0);
    c.update(0, 400);  // 200 degrees asked
    EXPECT_EQ(c.pitch, 80.0f);
    const float r = 80 * 3.14159265f / 180;
    expectNear(c.eye(), {0, 10 * std::cos(r), -10 * std::sin(r)}, "80 degrees toward up (-z)");
}

TEST(Camera, UpOnScreenIsTheNegativeZOfTheHeights) {
    const Vec3 up = Camera::up();
    EXPECT_EQ(up.x, 0.0f);
    EXPECT_EQ(up.y, 0.0f);
    EXPECT_EQ(up.z, -1.0f);
}
