#include "LevelSection.h"

#include "Painter.h"

LevelSection::LevelSection(Vec3 p, ObjectLoader& loader) : Object(p) { loader.objectBuilt(ObjectKind::LevelSection); }

void LevelSection::draw(Painter& painter) const { painter.drawPlain(ObjectKind::LevelSection, position); }
