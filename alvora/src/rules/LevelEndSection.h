#pragma once
// The start piece of the track, or the same piece turned round as its end.
#include "Object.h"

class ObjectLoader;

class LevelEndSection : public Object {
public:
    enum class Kind { Start, End };
    LevelEndSection(Vec3 position, Kind kind, ObjectLoader& loader);
    void draw(Painter& painter) const override;
    void update(const Frame&) override {}

    Kind kind;
};
