// Drawing of the course: ground, floor, sky box, pieces and the runner's cube.
#include "Scene.h"

#include <GL/gl.h>

#include "PieceSet.h"
#include "Runner.h"

namespace {

// One face of an axis-aligned box: outward normal and four corners counter-clockwise
// seen from outside, the first at texture coordinate (0, 0).
struct Face {
    float normal[3];
    int corners[4][3];  // 0 = low, 1 = high end of each axis
};
const Face kBoxFaces[6] = {
    {{0, 0, 1}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}},   // +z, the front
    {{0, 0, -1}, {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}}},  // -z
    {{1, 0, 0}, {{1, 0, 1}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}},   // +x
    {{-1, 0, 0}, {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}},  // -x
    {{0, 1, 0}, {{0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}}},   // top
    {{0, -1, 0}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}},  // bottom
};
const float kTexCoords[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

void boxFace(const Face& f, const float lo[3], const float hi[3], bool withNormal) {
    glBegin(GL_QUADS);
    if (withNormal) glNormal3fv(f.normal);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2fv(kTexCoords[i]);
        glVertex3f(f.corners[i][0] ? hi[0] : lo[0], f.corners[i][1] ? hi[1] : lo[1],
                   f.corners[i][2] ? hi[2] : lo[2]);
    }
    glEnd();
}

void texturedQuad(unsigned texture, const float normal[3], const float tex[4][2],
                  const float v[4][3]) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    glNormal3fv(normal);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2fv(tex[i]);
        glVertex3fv(v[i]);
    }
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

}  // namespace

void Bloque::draw(unsigned texture) const {
    const float lo[3] = {-0.5f, 0, -0.5f}, hi[3] = {0.5f, 1, 0.5f};
    glPushMatrix();
    glTranslatef(x, y, z);
    glEnable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    for (const Face& f : kBoxFaces) {
        glBindTexture(GL_TEXTURE_2D, texture);
        boxFace(f, lo, hi, true);
    }
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

void Triple::draw(unsigned) const {
    static const float colours[6][3] = {
        {1, 1, 1}, {1, 1, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 1}, {0, 0, 1}};  // face order above
    const float lo[3] = {-0.5f, 0, -1.5f}, hi[3] = {0.5f, 1, 1.5f};
    glPushMatrix();
    glTranslatef(x, y, z);
    for (int i = 0; i < 6; ++i) {
        glColor3fv(colours[i]);
        boxFace(kBoxFaces[i], lo, hi, false);
    }
    glPopMatrix();
}

void Pincho::draw() const {
    glPushMatrix();
    glTranslatef(x, y, z);
    glColor3f(0.2f, 0.2f, 0.7f);
    glBegin(GL_TRIANGLES);
    glNormal3f(0, 1, 1);
    glVertex3f(0, 1, 0); glVertex3f(-0.5f, 0, 0.5f); glVertex3f(0.5f, 0, 0.5f);
    glNormal3f(1, 1, 0);
    glVertex3f(0.5f, 0, 0.5f); glVertex3f(0.5f, 0, -0.5f); glVertex3f(0, 1, 0);
    glNormal3f(0, 1, -1);
    glVertex3f(0, 1, 0); glVertex3f(0.5f, 0, -0.5f); glVertex3f(-0.5f, 0, -0.5f);
    glNormal3f(-1, 1, 0);
    glVertex3f(-0.5f, 0, -0.5f); glVertex3f(0, 1, 0); glVertex3f(-0.5f, 0, 0.5f);
    glEnd();
    glPopMatrix();
}

void PieceSet::draw(unsigned galaxy, unsigned floor, unsigned block, bool texturesOn) const {
    const float grass[3] = {0, 0.5f, 0.1f};
    glColor3fv(grass);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glVertex3f(-20, 0, 5); glVertex3f(-20, -1, 5); glVertex3f(240, -1, 5); glVertex3f(240, 0, 5);
    glEnd();

    if (texturesOn) glColor3f(1, 1, 1); else glColor3f(0, 0.8f, 0.8f);
    {
        const float n[3] = {0, 1, 0};
        const float t[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const float v[4][3] = {{240, 0, 5}, {-20, 0, 5}, {-20, 0, -5}, {240, 0, -5}};
        texturedQuad(floor, n, t, v);
    }

    glColor3fv(grass);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, -1);
    glVertex3f(240, 0, -5); glVertex3f(240, -1, -5); glVertex3f(-20, -1, -5); glVertex3f(-20, 0, -5);
    glEnd();

    // Sky box around the whole course.
    struct SkyFace { float n[3]; float t[4][2]; float v[4][3]; };
    static const SkyFace sky[5] = {
        {{0, 0, 1}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
         {{-30, -50, -20}, {240, -50, -20}, {240, 50, -20}, {-30, 50, -20}}},
        {{1, 0, 0}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
         {{-30, 50, -20}, {-30, -50, -20}, {-30, -50, 20}, {-30, 50, 20}}},
        {{0, 0, -1}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
         {{-30, 50, 20}, {-30, -50, 20}, {240, -50, 20}, {240, 50, 20}}},
        // The bottom's corners go round the quad, so it is drawn whole.
        {{0, 1, 0}, {{1, 0}, {0, 0}, {0, 1}, {1, 1}},
         {{-30, -20, 50}, {-30, -20, -50}, {240, -20, -50}, {240, -20, 50}}},
        {{-1, 0, 0}, {{1, 0}, {0, 0}, {1, 1}, {0, 1}},
         {{240, 50, 20}, {240, -50, 20}, {240, -50, -20}, {240, 50, -20}}},
    };
    if (texturesOn) glColor3f(1, 1, 1); else glColor3f(0.8f, 0.8f, 0);
    for (const SkyFace& f : sky) texturedQuad(galaxy, f.n, f.t, f.v);

    for (const Pincho& s : spikes) s.draw();
    for (const Bloque& b : blocks) b.draw(block);
    for (const Triple& t : triples) t.draw(0);
}

void drawRunner(int& spin, int jumpState, bool fast, bool texturesOn, unsigned front,
                unsigned side, float x, float y) {
    advanceSpin(spin, jumpState, fast);
    const float lo[3] = {-0.5f, -0.5f, -0.5f}, hi[3] = {0.5f, 0.5f, 0.5f};
    glPushMatrix();
    glTranslatef(x, y + 0.5f, 0);
    glRotatef(static_cast<float>(spin), 0, 0, 1);
    glEnable(GL_TEXTURE_2D);
    if (texturesOn) glColor3f(1, 1, 1); else glColor3f(0.8f, 0, 0.8f);
    for (int i = 0; i < 6; ++i) {
        glBindTexture(GL_TEXTURE_2D, i == 0 ? front : side);
        boxFace(kBoxFaces[i], lo, hi, true);
    }
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}
