// Drawing of the playing scene: ground, floor, sky box, pieces, the runner's cube and the
// GL state around them.
#include "Scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "Game.h"
#include "Settings.h"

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

const float kLightPosition[4] = {0, 2, 1, 1};
const float kAmbientShare = 0.5f;

void boxFace(const Face& f, const float lo[3], const float hi[3], bool withNormal) {
    glBegin(GL_QUADS);
    if (withNormal) glNormal3fv(f.normal);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2fv(kTexCoords[i]);
        glVertex3f(f.corners[i][0] ? hi[0] : lo[0], f.corners[i][1] ? hi[1] : lo[1], f.corners[i][2] ? hi[2] : lo[2]);
    }
    glEnd();
}

void texturedQuad(unsigned texture, const float normal[3], const float tex[4][2], const float v[4][3]) {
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

void GlPainter::block(float x, float y, float z, unsigned texture) {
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

void GlPainter::triple(float x, float y, float z) {
    static const float colours[6][3] = {{1, 1, 1}, {1, 1, 0}, {0, 1, 0},
                                        {1, 0, 0}, {0, 1, 1}, {0, 0, 1}};  // face order above
    const float lo[3] = {-0.5f, 0, -1.5f}, hi[3] = {0.5f, 1, 1.5f};
    glPushMatrix();
    glTranslatef(x, y, z);
    for (int i = 0; i < 6; ++i) {
        glColor3fv(colours[i]);
        boxFace(kBoxFaces[i], lo, hi, false);
    }
    glPopMatrix();
}

void GlPainter::spike(float x, float y, float z) {
    glPushMatrix();
    glTranslatef(x, y, z);
    glColor3f(0.2f, 0.2f, 0.7f);
    glBegin(GL_TRIANGLES);
    glNormal3f(0, 1, 1);
    glVertex3f(0, 1, 0);
    glVertex3f(-0.5f, 0, 0.5f);
    glVertex3f(0.5f, 0, 0.5f);
    glNormal3f(1, 1, 0);
    glVertex3f(0.5f, 0, 0.5f);
    glVertex3f(0.5f, 0, -0.5f);
    glVertex3f(0, 1, 0);
    glNormal3f(0, 1, -1);
    glVertex3f(0, 1, 0);
    glVertex3f(0.5f, 0, -0.5f);
    glVertex3f(-0.5f, 0, -0.5f);
    glNormal3f(-1, 1, 0);
    glVertex3f(-0.5f, 0, -0.5f);
    glVertex3f(0, 1, 0);
    glVertex3f(-0.5f, 0, 0.5f);
    glEnd();
    glPopMatrix();
}

void GlPainter::course(unsigned galaxy, unsigned floor, bool texturesOn) {
    const float grass[3] = {0, 0.5f, 0.1f};
    glColor3fv(grass);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glVertex3f(-20, 0, 5);
    glVertex3f(-20, -1, 5);
    glVertex3f(240, -1, 5);
    glVertex3f(240, 0, 5);
    glEnd();

    if (texturesOn) glColor3f(1, 1, 1);
    else glColor3f(0, 0.8f, 0.8f);
    {
        const float n[3] = {0, 1, 0};
        const float t[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const float v[4][3] = {{240, 0, 5}, {-20, 0, 5}, {-20, 0, -5}, {240, 0, -5}};
        texturedQuad(floor, n, t, v);
    }

    glColor3fv(grass);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, -1);
    glVertex3f(240, 0, -5);
    glVertex3f(240, -1, -5);
    glVertex3f(-20, -1, -5);
    glVertex3f(-20, 0, -5);
    glEnd();

    // Sky box around the whole course.
    struct SkyFace {
        float n[3];
        float t[4][2];
        float v[4][3];
    };
    static const SkyFace sky[5] = {
        {{0, 0, 1},
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
         {{-30, -50, -20}, {240, -50, -20}, {240, 50, -20}, {-30, 50, -20}}},
        {{1, 0, 0}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{-30, 50, -20}, {-30, -50, -20}, {-30, -50, 20}, {-30, 50, 20}}},
        {{0, 0, -1}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{-30, 50, 20}, {-30, -50, 20}, {240, -50, 20}, {240, 50, 20}}},
        // The bottom's corners go round the quad, so it is drawn whole.
        {{0, 1, 0},
         {{1, 0}, {0, 0}, {0, 1}, {1, 1}},
         {{-30, -20, 50}, {-30, -20, -50}, {240, -20, -50}, {240, -20, 50}}},
        {{-1, 0, 0},
         {{1, 0}, {0, 0}, {1, 1}, {0, 1}},
         {{240, 50, 20}, {240, -50, 20}, {240, -50, -20}, {240, 50, -20}}},
    };
    if (texturesOn) glColor3f(1, 1, 1);
    else glColor3f(0.8f, 0.8f, 0);
    for (const SkyFace& f : sky) texturedQuad(galaxy, f.n, f.t, f.v);
}

void drawRunner(int spin, bool texturesOn, unsigned front, unsigned side, float x, float y) {
    const float lo[3] = {-0.5f, -0.5f, -0.5f}, hi[3] = {0.5f, 0.5f, 0.5f};
    glPushMatrix();
    glTranslatef(x, y + 0.5f, 0);
    glRotatef(static_cast<float>(spin), 0, 0, 1);
    glEnable(GL_TEXTURE_2D);
    if (texturesOn) glColor3f(1, 1, 1);
    else glColor3f(0.8f, 0, 0.8f);
    for (int i = 0; i < 6; ++i) {
        glBindTexture(GL_TEXTURE_2D, i == 0 ? front : side);
        boxFace(kBoxFaces[i], lo, hi, true);
    }
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

void setRenderModes(const Settings& settings) {
    glPolygonMode(GL_FRONT_AND_BACK, settings.wireframe ? GL_LINE : GL_FILL);
    glShadeModel(settings.smooth ? GL_SMOOTH : GL_FLAT);
}

void lookAt(const Camera& c) {
    gluLookAt(c.eye[0], c.eye[1], c.eye[2], c.centre[0], c.centre[1], c.centre[2], c.up[0], c.up[1], c.up[2]);
}

void setLight(const Settings& settings) {
    if (!settings.lighting) return;
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_POSITION, kLightPosition);
    const float* colour = lightDiffuse(settings.lightColour);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, colour);
    // The light stands near the start; a share of its colour everywhere keeps the far
    // end of the course readable, in the light's colour.
    const float ambient[4] = {colour[0] * kAmbientShare, colour[1] * kAmbientShare, colour[2] * kAmbientShare, 1};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glEnable(GL_COLOR_MATERIAL);
}

SceneTextures sceneTextures(bool textured, const Textures& t) {
    if (!textured) return {};
    return {t.galaxy, t.floor, t.cube, t.wall, t.block};
}

void enableLighting(const Settings& settings) {
    if (settings.lighting) glEnable(GL_LIGHTING);
}

void endScene(const Settings& settings) {
    if (settings.lighting) glDisable(GL_LIGHTING);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_LIGHT0);
}
