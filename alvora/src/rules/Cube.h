#pragma once
// The player: a unit cube moving at constant forward speed, pulled down by gravity
// (+z is down), standing on the floor found below it this frame.
#include <cstdint>

#include "Object.h"

class ObjectLoader;

class Cube : public Object {
public:
    Cube(Vec3 velocity, Vec3 position, ObjectLoader& loader);

    void draw(Painter& painter) const override;
    void update(const Frame& frame) override;

    // One physics step of t milliseconds (already scaled by the game speed).
    void step(uint32_t t);
    // Starts a jump if the cube stands on something; false when it is in the air.
    bool jump();
    // The z scale drawn while airborne: longer near the top of a jump, squashed when falling fast.
    float stretch() const;

    Vec3 velocity;
    bool airborne = true;
    float floorZ = 0;
};
