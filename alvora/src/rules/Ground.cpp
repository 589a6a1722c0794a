#include "Ground.h"

#include "Cube.h"
#include "Painter.h"
#include "Tuning.h"

GroundLayout groundLayout(int length) {
    GroundLayout g;
    g.sections = (length - kLayoutSlack) / kSectionLength;
    if (g.sections < 0) g.sections = 0;
    for (int i = 0; i < g.sections; ++i) g.sectionX.push_back(kFirstSectionX + kSectionLength * i);
    g.endPieceX = kSectionLength * g.sections + kEndPieceBaseX;
    g.endX = endXOf(g.endPieceX);
    return g;
}

Ground::Ground(Vec3 p, Cube& player, int len, ObjectLoader& loader)
    : Object(p), length(len), player_(player), layout_(groundLayout(len)) {
    for (int x : layout_.sectionX)
        sections_.push_back(std::make_unique<LevelSection>(Vec3{static_cast<float>(x), 0, 0}, loader));
    endPieces_.push_back(std::make_unique<LevelEndSection>(Vec3{0, 0, 0}, LevelEndSection::Kind::Start, loader));
    endPieces_.push_back(std::make_unique<LevelEndSection>(Vec3{static_cast<float>(layout_.endPieceX), 0, 0},
                                                           LevelEndSection::Kind::End, loader));
}

void Ground::draw(Painter& painter) const {
    for (const auto& e : endPieces_) e->draw(painter);
    for (const auto& s : sections_) s->draw(painter);
}

void Ground::update(const Frame&) { player_.floorZ = position.z; }
