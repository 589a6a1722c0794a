#include "Obstacle.h"

#include "Painter.h"

Obstacle::Obstacle(Vec3 p, ObjectLoader& loader) : Object(p) { loader.objectBuilt(ObjectKind::Obstacle); }

void Obstacle::draw(Painter& painter) const { painter.drawPlain(ObjectKind::Obstacle, position); }
