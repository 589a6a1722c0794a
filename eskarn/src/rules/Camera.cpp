#include "Camera.h"

#include <cmath>

#include "Tuning.h"

namespace {

constexpr float kDegrees = 3.14159265358979323846f / 180.0f;
constexpr float kOrbitRate = 0.3f;
constexpr float kWheelStep = 0.5f;
constexpr float kPitchCeiling = 89;
constexpr float kPitchFloor = -20;

struct Preset {
    float pitch, yaw;
};
constexpr Preset kPresets[3] = {{13, 180}, {24, 230}, {18, 270}};

}  // namespace

void recomputeEye(Camera& c) {
    const float yaw = c.yaw * kDegrees, pitch = c.pitch * kDegrees, d = c.distance;
    c.eye.x = c.target.x - std::sin(yaw) * std::cos(pitch) * d;
    c.eye.y = c.target.y - std::sin(pitch) * d;
    c.eye.z = c.target.z + std::cos(yaw) * std::cos(pitch) * d;
}

void resetOrbit(Camera& c) {
    c.target = {0, 0, 0};
    c.yaw = 180;
    c.pitch = 13;  // above the track: with a negative distance a negative pitch puts the eye below it
    c.distance = -6;
}

void nextPreset(Camera& c) {
    c.preset = c.preset % 3 + 1;
    const Preset& p = kPresets[c.preset - 1];
    c.pitch = p.pitch;
    c.yaw = p.yaw;
    c.distance = -6;
    c.target = {0, 0, 0};
    recomputeEye(c);
}

void wheel(Camera& c, int y) {
    if (y > 0 && c.distance < Camera::kNearest) {
        c.distance += kWheelStep;
        recomputeEye(c);
    } else if (y < 0 && c.distance > Camera::kFarthest) {
        c.distance -= kWheelStep;
        recomputeEye(c);
    }
}

void orbit(Camera& c, int xrel, int yrel) {
    // The limit is tested before the step, so one step may pass it.
    if (yrel < 0 ? c.pitch < kPitchCeiling : c.pitch > kPitchFloor) c.pitch -= yrel * kOrbitRate;
    c.yaw += xrel * kOrbitRate;
    recomputeEye(c);
}

LookAt lookAt(const Camera& c) {
    const Vec3f shift{kPlayerCentre, kPlayerCentre, 0};  // the camera looks at the cube's centre
    return {{c.eye.x + shift.x, c.eye.y + shift.y, c.eye.z + shift.z},
            {c.target.x + shift.x, c.target.y + shift.y, c.target.z + shift.z}};
}
