#include "Course.h"

#include <cmath>

#include "Assets.h"
#include "Tuning.h"

namespace {

enum class CellKind { Spike, Single, Double, Triple };
struct Run {
    int first, last;
    CellKind kind;
};

// Every filled cell; all others are empty.
const Run kLayout[] = {
    {10, 10, CellKind::Spike},   {14, 15, CellKind::Spike},    {20, 20, CellKind::Single},
    {24, 24, CellKind::Single},  {25, 25, CellKind::Spike},    {30, 32, CellKind::Single},
    {33, 35, CellKind::Double},  {36, 38, CellKind::Triple},   {39, 41, CellKind::Spike},
    {45, 45, CellKind::Single},  {49, 50, CellKind::Spike},    {54, 54, CellKind::Double},
    {58, 59, CellKind::Spike},   {60, 60, CellKind::Double},   {65, 67, CellKind::Double},
    {68, 70, CellKind::Spike},   {74, 74, CellKind::Double},   {78, 78, CellKind::Spike},
    {79, 81, CellKind::Double},  {82, 84, CellKind::Spike},    {85, 87, CellKind::Double},
    {88, 91, CellKind::Spike},   {92, 94, CellKind::Single},   {95, 95, CellKind::Spike},
    {99, 100, CellKind::Spike},  {104, 104, CellKind::Double}, {108, 108, CellKind::Single},
    {109, 109, CellKind::Spike}, {113, 114, CellKind::Spike},  {118, 120, CellKind::Triple},
    {121, 123, CellKind::Spike}, {127, 127, CellKind::Single}, {128, 128, CellKind::Spike},
};

}  // namespace

Course::Course(const TextureLoader& load)
    : cubo_(new Cubo(load)),
      dobleCubo_(new DobleCubo(load)),
      tripleCubo_(new TripleCubo(load)),
      pincho_(new Pincho(load)) {
    auto obstacleOf = [this](CellKind kind) -> const Obstaculo* {
        switch (kind) {
        case CellKind::Spike: return pincho_.get();
        case CellKind::Single: return cubo_.get();
        case CellKind::Double: return dobleCubo_.get();
        case CellKind::Triple: break;
        }
        return tripleCubo_.get();
    };
    for (const Run& run : kLayout)
        for (int i = run.first; i <= run.last; ++i) cells_[i] = obstacleOf(run.kind);
    grass = load(assets::kGrassTexture);
    goal = load(assets::kGoalTexture);
    dirt = load(assets::kDirtTexture);
}

const Obstaculo* Course::cell(int i) const { return i >= 0 && i < length ? cells_[i] : nullptr; }

const Obstaculo* Course::cellAt(double x) const {
    double f = std::floor(x);
    if (!(f >= 0 && f < length)) return nullptr;  // also rejects NaN
    return cells_[static_cast<int>(f)];
}

float Course::groundUnder(float x) const {
    const Obstaculo* a = cellAt(x);
    const Obstaculo* b = cellAt(x + kRunnerSide);
    if (!a && !b) return 0;
    if (!a) return b->height;
    if (!b) return a->height;
    return a->height > b->height ? a->height : b->height;
}

Box Course::cellBox(int i, const Obstaculo& o) {
    const float x = static_cast<float>(i);
    return {{x, 0, 0}, {x + 1, o.height, 1}};
}

Box Course::goalBox() { return {{goalX, 0, 0}, {goalX + goalSize, goalSize, goalSize}}; }

void Course::draw(bool textures, CoursePainter& painter, const ViewVolume& view) const {
    // The ground and the goal are lit with the normal the last obstacle leaves behind, so
    // when the last ones are left out, the last of them still leaves its normal.
    const Obstaculo* leftOut = nullptr;
    for (int i = 0; i < length; ++i) {
        if (!cells_[i]) continue;
        if (view.mayShow(cellBox(i, *cells_[i]))) {
            cells_[i]->draw(i, textures, painter);
            leftOut = nullptr;
        } else {
            leftOut = cells_[i];
        }
    }
    if (leftOut) leftOut->leaveOut(painter);
    painter.ground(length, grass, dirt, textures);
    if (view.mayShow(goalBox())) painter.goal(goalX, goal, textures);
}
