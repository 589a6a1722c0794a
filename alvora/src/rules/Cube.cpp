#include "Cube.h"

#include <cmath>

#include "Painter.h"

namespace {
constexpr float kGravity = 16;    // units per second squared, toward +z
constexpr float kJumpSpeed = 9;   // units per second, toward -z
}  // namespace

Cube::Cube(Vec3 v, Vec3 p, ObjectLoader& loader) : Object(p), velocity(v) { loader.objectBuilt(ObjectKind::Cube); }

void Cube::draw(Painter& painter) const { painter.drawCube(position, stretch()); }

void Cube::update(const Frame& frame) { step(frame.frameTime); }

void Cube::step(uint32_t t) {
    // Semi-implicit: the velocity changes before the position moves.
    velocity.z = static_cast<float>(t) * kGravity / 1000 + velocity.z;
    const float dt = static_cast<float>(t) / 1000;
    position = position + velocity * dt;
    if (position.z > floorZ) {
        position.z = floorZ;
        velocity.z = 0;
    }
    airborne = velocity.z != 0;
}

bool Cube::jump() {
    if (airborne) return false;
    airborne = true;
    velocity.z -= kJumpSpeed;
    return true;
}

float Cube::stretch() const {
    if (!airborne) return 1.0f;
    const double v = std::fabs(velocity.z);
    const double d = 9 - v;
    const double s = d > 0 ? std::sqrt(d) : -std::sqrt(-d);
    return static_cast<float>(s * 0.03 + 1);
}
