#include "Camera.h"

#include <algorithm>
#include <cmath>

#include "Object.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const Vec3 kViews[3] = {{0, 10, -0.2f}, {-10, 0, -4}, {-5, 5, -4}};

float radians(float degrees) { return static_cast<float>(static_cast<double>(degrees) * kPi / 180); }

}  // namespace

Vec3 rotate(Vec3 v, Vec3 axis, float angle) {
    const float length = std::sqrt(dot(axis, axis));
    if (length == 0) return v;
    const Vec3 k = axis * (1 / length);
    const float c = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float s = static_cast<float>(std::sin(static_cast<double>(angle)));
    return v * c + cross(k, v) * s + k * (dot(k, v) * (1 - c));
}

void Camera::update(int mx, int my) {
    const Vec3 t = target ? target->position : Vec3{};
    Vec3 d = eyeVector;
    // The previous position follows the mouse even without mouse look, so turning it on
    // causes no jump.
    previousMouseX = mouseX;
    previousMouseY = mouseY;
    mouseX = mx;
    mouseY = my;
    if (mouseLook) {
        yaw += static_cast<float>(mouseX - previousMouseX) * sensitivity;
        pitch += static_cast<float>(mouseY - previousMouseY) * sensitivity;
    }
    d = rotate(d, {0, 0, 1}, radians(yaw));
    const Vec3 a2 = cross({0, 0, 1}, d);
    pitch = std::clamp(pitch, -80.0f, 80.0f);
    d = rotate(d, a2, radians(pitch));
    eye_ = t + zoom * d;
    center_ = t;
}

void Camera::zoomIn() {
    if (static_cast<double>(zoom) >= 0.1) zoom = static_cast<float>(static_cast<double>(zoom) - 0.1);
}

void Camera::zoomOut() {
    if (zoom <= 3.0f) zoom = static_cast<float>(static_cast<double>(zoom) + 0.1);
}

void Camera::nextView() {
    view = view == 0 ? 1 : view == 1 ? 2 : 0;
    eyeVector = kViews[view];
    yaw = 0;
    pitch = 0;
}
