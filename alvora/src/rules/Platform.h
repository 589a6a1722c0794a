#pragma once
// A platform: a slab one unit wide and 0.2 deep under its top at the position's height.
#include "Object.h"

class Cube;
class ObjectLoader;

class Platform : public Object {
public:
    Platform(Vec3 position, Cube& player, ObjectLoader& loader);
    void draw(Painter& painter) const override;
    // The landing rule: a platform under the player becomes its floor.
    void update(const Frame& frame) override;

private:
    Cube& player_;
};
