#include "LevelEndSection.h"

#include "Painter.h"

LevelEndSection::LevelEndSection(Vec3 p, Kind k, ObjectLoader& loader) : Object(p), kind(k) {
    loader.objectBuilt(ObjectKind::LevelEndSection);
}

void LevelEndSection::draw(Painter& painter) const { painter.drawEndPiece(position, kind == Kind::End); }
