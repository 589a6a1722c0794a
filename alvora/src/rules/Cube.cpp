#include "Cube.h"

#include <cmath>

#include "Painter.h"
#include "Tuning.h"

Cube::Cube(Vec3 v, Vec3 p, ObjectLoader& loader) : Object(p), velocity(v) { loader.objectBuilt(ObjectKind::Cube); }

void Cube::draw(Painter& painter) const { painter.drawCube(position, stretch()); }

void Cube::update(const Frame& frame) { step(frame.frameTime); }

void Cube::step(uint32_t t) {
    // Semi-implicit: the velocity changes before the position moves.
    velocity.z = static_cast<float>(t) * kGravity / kMsPerSecond + velocity.z;
    const float dt = static_cast<float>(t) / kMsPerSecond;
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
    // Speed lost since take-off: 0 leaving the ground, the whole jump speed at the top.
    const double d = kJumpSpeed - v;
    const double s = d > 0 ? std::sqrt(d) : -std::sqrt(-d);
    return static_cast<float>(s * kStretchPerSqrtSpeed + 1);
}
