#include "Platform.h"

#include "Collisions.h"
#include "Cube.h"
#include "Painter.h"

Platform::Platform(Vec3 p, Cube& player, ObjectLoader& loader) : Object(p), player_(player) {
    loader.objectBuilt(ObjectKind::Platform);
}

void Platform::draw(Painter& painter) const { painter.drawPlain(ObjectKind::Platform, position); }

void Platform::update(const Frame&) {
    if (standsAbove(player_.position, position)) player_.floorZ = position.z;
}
