#pragma once
// The track: a start piece at x = 0, middle sections 57 long from x = 32, and the end
// piece (the start piece turned round) where the level ends. Its surface is z = 0.
#include <cstdint>
#include <memory>
#include <vector>

#include "LevelEndSection.h"
#include "LevelSection.h"
#include "Object.h"
#include "Tuning.h"

class Cube;
class ObjectLoader;

struct GroundLayout {
    int sections = 0;                     // n
    std::vector<int> sectionX;            // 32 + 57 i
    int endPieceX = kEndPieceBaseX;       // 57 n + 64
    float endX = endXOf(kEndPieceBaseX);  // where the level is completed: 57 n + 63
};

// The layout for a level whose objects reach x = length.
GroundLayout groundLayout(int length);

class Ground : public Object {
public:
    Ground(Vec3 position, Cube& player, int length, ObjectLoader& loader);
    void draw(Painter& painter) const override;
    // The floor under the player is the ground's surface until a platform says otherwise.
    void update(const Frame& frame) override;

    const GroundLayout& layout() const { return layout_; }
    const std::vector<std::unique_ptr<LevelSection>>& sections() const { return sections_; }
    const std::vector<std::unique_ptr<LevelEndSection>>& endPieces() const { return endPieces_; }

    int length;

private:
    Cube& player_;
    GroundLayout layout_;
    std::vector<std::unique_ptr<LevelSection>> sections_;
    std::vector<std::unique_ptr<LevelEndSection>> endPieces_;
};
