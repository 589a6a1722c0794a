#include "Course.h"

#include <cmath>

#include "Assets.h"

namespace {

enum Kind { Spike, Single, Double, Triple };
struct Run {
    int first, last;
    Kind kind;
};

// Every filled cell; all others are empty.
const Run kLayout[] = {
    {10, 10, Spike},    {14, 15, Spike},    {20, 20, Single},   {24, 24, Single},
    {25, 25, Spike},    {30, 32, Single},   {33, 35, Double},   {36, 38, Triple},
    {39, 41, Spike},    {45, 45, Single},   {49, 50, Spike},    {54, 54, Double},
    {58, 59, Spike},    {60, 60, Double},   {65, 67, Double},   {68, 70, Spike},
    {74, 74, Double},   {78, 78, Spike},    {79, 81, Double},   {82, 84, Spike},
    {85, 87, Double},   {88, 91, Spike},    {92, 94, Single},   {95, 95, Spike},
    {99, 100, Spike},   {104, 104, Double}, {108, 108, Single}, {109, 109, Spike},
    {113, 114, Spike},  {118, 120, Triple}, {121, 123, Spike},  {127, 127, Single},
    {128, 128, Spike},
};

}  // namespace

Course::Course(const TextureLoader& load)
    : cubo_(new Cubo(load)),
      dobleCubo_(new DobleCubo(load)),
      tripleCubo_(new TripleCubo(load)),
      pincho_(new Pincho(load)) {
    const Obstaculo* byKind[] = {pincho_.get(), cubo_.get(), dobleCubo_.get(), tripleCubo_.get()};
    for (const Run& run : kLayout)
        for (int i = run.first; i <= run.last; ++i) cells_[i] = byKind[run.kind];
    grass = load(assets::kGrassTexture);
    goal = load(assets::kGoalTexture);
    dirt = load(assets::kDirtTexture);
}

const Obstaculo* Course::cell(int i) const {
    return i >= 0 && i < length ? cells_[i] : nullptr;
}

const Obstaculo* Course::cellAt(double x) const {
    double f = std::floor(x);
    if (!(f >= 0 && f < length)) return nullptr;  // also rejects NaN
    return cells_[static_cast<int>(f)];
}

float Course::groundUnder(float x) const {
    const Obstaculo* a = cellAt(x);
    const Obstaculo* b = cellAt(x + 1.0f);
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
