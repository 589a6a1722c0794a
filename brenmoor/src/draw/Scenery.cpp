#include "Scenery.h"

#include <GL/gl.h>

namespace {

struct Placement {
    float step;  // along x, from the previous piece
    bool rock;
};
// Each piece stands at the previous one's place plus its step; the first at (10, 0, 4).
const Placement kPieces[] = {
    {10, false}, {15, true},  {20, false}, {25, true},  {30, false}, {10, true},
    {5, true},   {12, false}, {50, false}, {60, false}, {65, true},  {70, false},
};
const float kRockScale = 0.9f;
const float kRowZ = 4;

void call(int list) {
    if (list >= 0) glCallList(static_cast<GLuint>(list));
}

Box placed(const Box& b, float x, float scale) {
    return {{x + b.min[0] * scale, b.min[1] * scale, kRowZ + b.min[2] * scale},
            {x + b.max[0] * scale, b.max[1] * scale, kRowZ + b.max[2] * scale}};
}

}  // namespace

void drawScenery(const CompiledModel& tree, const CompiledModel& rock, const ViewVolume& view) {
    // The material the last left-out pieces would have set, not yet set.
    const CompiledModel* unset = nullptr;
    float x = 0;
    glPushMatrix();
    glTranslatef(0, 0, kRowZ);
    for (const Placement& p : kPieces) {
        glTranslatef(p.step, 0, 0);
        x += p.step;
        const CompiledModel& m = p.rock ? rock : tree;
        if (m.list < 0) continue;
        const float scale = p.rock ? kRockScale : 1;
        if (!view.mayShow(placed(m.bounds, x, scale))) {
            unset = &m;
            continue;
        }
        if (unset) call(unset->stateList);
        unset = nullptr;
        if (p.rock) {
            glPushMatrix();
            glScalef(kRockScale, kRockScale, kRockScale);
            call(m.list);
            glPopMatrix();
        } else {
            call(m.list);
        }
    }
    if (unset) call(unset->stateList);
    glPopMatrix();
}
