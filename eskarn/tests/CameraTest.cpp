/*
 * Pins the camera's start view, its presets and the limits of wheel and orbit. Limits are tested
 * by pushing well past them and counting or bracketing where the camera stops. expectEye
 * recomputes the eye from yaw, pitch and distance, so a change that forgets to update the eye
 * fails here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Camera.h"

namespace {

constexpr float kRad = 3.14159265358979f / 180;

// The distance is negative, which cancels the leading minus signs. With yaw 180, pitch 13 and d
// -6, y is sin 13 * 6 = 1.35 and z is -cos 13 * -6 = 5.85.
void expectEye(const Camera& c, float yaw, float pitch, float d) {
    EXPECT_NEAR(c.eye.x, -std::sin(yaw * kRad) * std::cos(pitch * kRad) * d, 1e-4f);
    EXPECT_NEAR(c.eye.y, -std::sin(pitch * kRad) * d, 1e-4f);
    EXPECT_NEAR(c.eye.z, std::cos(yaw * kRad) * std::cos(pitch * kRad) * d, 1e-4f);
}

}  // namespace

TEST(Camera, StartsBehindThePlayerAndLooksAtItsCentre) {
    Camera c;
    const LookAt l = lookAt(c);
    EXPECT_FLOAT_EQ(l.eye.x, 0.3f);
    EXPECT_FLOAT_EQ(l.eye.y, 1.8f);
    EXPECT_FLOAT_EQ(l.eye.z, 6);
    EXPECT_FLOAT_EQ(l.target.x, 0.3f);
    EXPECT_FLOAT_EQ(l.target.y, 0.3f);
    EXPECT_FLOAT_EQ(l.target.z, 0);
}

TEST(Camera, PresetsCycleWithTheirAngles) {
    Camera c;
    // Distance and target are moved away first, so the loop shows that a preset resets them.
    c.distance = -9;
    c.target = {1, 1, 1};
    const struct {
        int preset;
        float pitch, yaw;
    } expected[] = {{2, 24, 230}, {3, 18, 270}, {1, 13, 180}, {2, 24, 230}};
    for (const auto& e : expected) {
        nextPreset(c);
        EXPECT_EQ(c.preset, e.preset);
        EXPECT_EQ(c.pitch, e.pitch);
        EXPECT_EQ(c.yaw, e.yaw);
        EXPECT_EQ(c.distance, -6);
        EXPECT_EQ(c.target.x, 0);
        expectEye(c, e.yaw, e.pitch, -6);
    }
    // Preset 1 puts the eye 1.35 up and 5.85 back.
    nextPreset(c);
    // The loop ended on preset 2, so these two calls pass 3 and arrive at 1.
    nextPreset(c);
    EXPECT_NEAR(c.eye.y, 1.35f, 0.01f);
    EXPECT_NEAR(c.eye.z, 5.85f, 0.01f);
}

TEST(Camera, WheelStaysBetweenItsLimits) {
    Camera c;
    int steps = 0;
    for (int i = 0; i < 20; ++i) {
        const float before = c.distance;
        wheel(c, 1);
        // Adds 1 only when the distance really changed, so calls at the limit are not counted.
        steps += c.distance != before;
    }
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(c.distance, -3);
    expectEye(c, c.yaw, c.pitch, -3);
    steps = 0;
    for (int i = 0; i < 30; ++i) {
        const float before = c.distance;
        wheel(c, -1);
        steps += c.distance != before;
    }
    // From -3 to -11 are 8 units in 16 steps, 0.5 each; the other 14 calls change nothing.
    EXPECT_EQ(steps, 16);
    EXPECT_EQ(c.distance, -11);
}

TEST(Camera, OrbitPitchStopsAtItsLimits) {
    Camera c;
    c.pitch = 0;
    for (int i = 0; i < 100; ++i) orbit(c, 0, -10);  // mouse up: pitch rises by 3 a step
    // From 0 the pitch climbs in steps of 3 to 87, still below 89, so one more step brings it to
    // 90 and there it stops.
    EXPECT_GE(c.pitch, 89);
    EXPECT_LT(c.pitch, 92) << "tested before the step: one step may pass 89";
    for (int i = 0; i < 100; ++i) orbit(c, 0, 10);
    // Going down from 90 it passes -18, still above -20, and stops at -21.
    EXPECT_LE(c.pitch, -20);
    EXPECT_GT(c.pitch, -23);
    const float yaw = c.yaw;
    orbit(c, 10, 0);
    EXPECT_FLOAT_EQ(c.yaw, yaw + 3);
    expectEye(c, c.yaw, c.pitch, c.distance);
}

TEST(Camera, OrbitPitchExactlyAtALimitStaysThereWhenDraggedPastIt) {
    // Exactly at a limit a drag outward does nothing and a drag inward works. Just inside it, 88.9
    // still takes a full step of 3 to 91.9.
    const struct {
        float pitch;
        int yrel;
        float after;
    } cases[] = {{89, -10, 89},        {-20, 10, -20}, {88.9f, -10, 91.9f},
                 {-19.9f, 10, -22.9f}, {89, 10, 86},   {-20, -10, -17}};
    for (const auto& c : cases) {
        Camera cam;
        cam.pitch = c.pitch;
        orbit(cam, 10, c.yrel);
        EXPECT_FLOAT_EQ(cam.pitch, c.after) << c.pitch << " dragged " << c.yrel;
        // A drag of 10 pixels adds 3 degrees to the starting yaw of 180, even where the pitch is
        // held.
        EXPECT_FLOAT_EQ(cam.yaw, 183) << "the yaw turns all the same";
    }
}
