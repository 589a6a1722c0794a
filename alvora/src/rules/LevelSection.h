#pragma once
// A middle piece of the track, 57 units long from its position.
#include "Object.h"

class ObjectLoader;

class LevelSection : public Object {
public:
    LevelSection(Vec3 position, ObjectLoader& loader);
    void draw(Painter& painter) const override;
    void update(const Frame&) override {}
};
