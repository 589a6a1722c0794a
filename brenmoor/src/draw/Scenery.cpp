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

void call(int list) {
    if (list >= 0) glCallList(static_cast<GLuint>(list));
}

}  // namespace

void drawScenery(int treeList, int rockList) {
    glPushMatrix();
    glTranslatef(0, 0, 4);
    for (const Placement& p : kPieces) {
        glTranslatef(p.step, 0, 0);
        if (p.rock) {
            glPushMatrix();
            glScalef(0.9f, 0.9f, 0.9f);
            call(rockList);
            glPopMatrix();
        } else {
            call(treeList);
        }
    }
    glPopMatrix();
}
