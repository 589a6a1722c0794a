// Drawing of the runner, the obstacles and the course.
#include <GL/gl.h>

#include "Course.h"
#include "Runner.h"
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

class GlPainter : public ObstaculoPainter {
public:
    void unitCube(int cell, unsigned texture, bool textured) override {
        begin(cell, texture, textured);
        drawBox(1);
        end();
    }
    void column(int cell, int height, unsigned texture, bool textured) override {
        begin(cell, texture, textured);
        repeatWrap();
        drawBox(static_cast<float>(height));
        end();
    }
    void pyramid(int cell, unsigned texture, bool textured) override {
        begin(cell, texture, textured);
        repeatWrap();
        drawPyramid();
        end();
    }

private:
    static void begin(int cell, unsigned texture, bool textured) {
        glPushMatrix();
        glTranslatef(static_cast<float>(cell), 0, 0);
        bindIf(textured, texture);
    }
    static void end() {
        glDisable(GL_TEXTURE_2D);
        glPopMatrix();
    }
};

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

void Runner::draw(bool textures) const {
    glPushMatrix();
    glTranslatef(x, y, 0);
    bindIf(textures, texture);
    drawBox(1);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

void Course::draw(bool textures) const {
    GlPainter painter;
    for (int i = 0; i < length; ++i)
        if (cells_[i]) cells_[i]->draw(i, textures, painter);

    const float far = length + 10, farS = length + 9;
    bindIf(textures, grass);
    if (textures) repeatWrap();
    const float top[4][5] = {{farS, 0, far, 0, 5}, {farS, 8, far, 0, -4}, {0, 0, -10, 0, -4}, {0, 8, -10, 0, 5}};
    groundQuad(top);

    bindIf(textures, dirt);
    if (textures) repeatWrap();
    const float wall[4][5] = {{farS, 0, far, 0, 5}, {0, 0, -10, 0, 5}, {0, 16, -10, -8, 5}, {farS, 16, far, -16, 5}};
    groundQuad(wall);
    glDisable(GL_TEXTURE_2D);

    glPushMatrix();
    glTranslatef(goalX, 0, 0);
    bindIf(textures, goal);
    drawTexturedCube(3);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}
