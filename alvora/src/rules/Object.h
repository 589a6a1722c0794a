#pragma once
// Everything of a level's scene: the player, the ground and its pieces, the spikes, the
// platforms and the level itself.
#include "Event.h"
#include "Vec3.h"

class Painter;

class Object {
public:
    explicit Object(Vec3 position = {}) : position(position) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual void draw(Painter& painter) const = 0;
    virtual void update(const Frame& frame) = 0;

    Vec3 position;
};
