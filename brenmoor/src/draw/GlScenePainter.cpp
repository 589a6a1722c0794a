#include "GlScenePainter.h"

#include <GL/gl.h>

#include "Shapes.h"

namespace {

void bindIf(bool textured, unsigned texture) {
    if (!textured) return;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void repeatWrap() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void beginCell(int cell, unsigned texture, bool textured) {
    glPushMatrix();
    glTranslatef(static_cast<float>(cell), 0, 0);
    bindIf(textured, texture);
}

void endShape() {
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

void groundQuad(const float (&corners)[4][5]) {
    glBegin(GL_QUADS);
    glColor3f(1, 1, 1);
    for (const auto& c : corners) {
        glTexCoord2f(c[0], c[1]);
        glVertex3f(c[2], c[3], c[4]);
    }
    glEnd();
}

}  // namespace

void GlScenePainter::unitCube(int cell, unsigned texture, bool textured) {
    beginCell(cell, texture, textured);
    drawBox(1);
    endShape();
}

void GlScenePainter::column(int cell, int height, unsigned texture, bool textured) {
    beginCell(cell, texture, textured);
    repeatWrap();
    drawBox(static_cast<float>(height));
    endShape();
}

void GlScenePainter::pyramid(int cell, unsigned texture, bool textured) {
    beginCell(cell, texture, textured);
    repeatWrap();
    drawPyramid();
    endShape();
}

void GlScenePainter::boxLeftOut() { leaveBoxState(); }

void GlScenePainter::pyramidLeftOut() { leavePyramidState(); }

void GlScenePainter::ground(int length, unsigned grass, unsigned dirt, bool textured) {
    const float far = static_cast<float>(length + 10), farS = static_cast<float>(length + 9);
    bindIf(textured, grass);
    if (textured) repeatWrap();
    const float top[4][5] = {{farS, 0, far, 0, 5}, {farS, 8, far, 0, -4}, {0, 0, -10, 0, -4}, {0, 8, -10, 0, 5}};
    groundQuad(top);

    bindIf(textured, dirt);
    if (textured) repeatWrap();
    const float wall[4][5] = {{farS, 0, far, 0, 5}, {0, 0, -10, 0, 5}, {0, 16, -10, -8, 5}, {farS, 16, far, -16, 5}};
    groundQuad(wall);
    glDisable(GL_TEXTURE_2D);
}

void GlScenePainter::goal(float x, unsigned texture, bool textured) {
    glPushMatrix();
    glTranslatef(x, 0, 0);
    bindIf(textured, texture);
    drawTexturedCube(3);
    endShape();
}

void GlScenePainter::cube(float x, float y, unsigned texture, bool textured) {
    glPushMatrix();
    glTranslatef(x, y, 0);
    bindIf(textured, texture);
    drawBox(1);
    endShape();
}
