#pragma once
// A spike: a triangle one unit wide and one high standing on its position.
#include "Object.h"

class ObjectLoader;

class Obstacle : public Object {
public:
    Obstacle(Vec3 position, ObjectLoader& loader);
    void draw(Painter& painter) const override;
    void update(const Frame&) override {}
};
