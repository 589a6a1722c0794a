#pragma once
// The root of everything that lives in the world: it has an outline and a look.
#include "Geometry.h"

// What an entity looks like: the files of its model and texture.
struct Look {
    const char* modelPath;
    const char* texturePath;  // null: untextured
    const float* texU;        // four texture coordinates per face corner, or null
    const float* texV;
};

// Draws looks at the current origin; the drawing implements it.
class EntityPainter {
public:
    virtual ~EntityPainter() = default;
    virtual void paint(const Look& look) = 0;
};

class Entity {
public:
    virtual ~Entity() = default;
    virtual Outline outline() const = 0;
    virtual Look look() const = 0;
    void draw(EntityPainter& painter) const { painter.paint(look()); }
};
