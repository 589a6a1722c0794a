// Drawing of the playing scene: ground, floor, sky box, pieces, the runner's cube and the
// GL state around them.
#include "Scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "Colour.h"
#include "Game.h"
#include "Settings.h"

namespace {

// One face of an axis-aligned box: outward normal and four corners counter-clockwise
// seen from outside, the first at texture coordinate (0, 0).
struct Face {
    float normal[3];
    int corners[4][3];  // 0 = low, 1 = high end of each axis
};
// In the order of colours::kTripleFaces.
const Face kBoxFaces[6] = {
    {{0, 0, 1}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}},   // +z, the front
    {{0, 0, -1}, {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}}},  // -z
    {{1, 0, 0}, {{1, 0, 1}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}},   // +x
    {{-1, 0, 0}, {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}},  // -x
    {{0, 1, 0}, {{0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}}},   // top
    {{0, -1, 0}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}},  // bottom
};
const float kTexCoords[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Sky box around the whole course.
struct SkyFace {
    float n[3];
    float t[4][2];
    float v[4][3];
};
const SkyFace kSky[5] = {
    {{0, 0, 1}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{-30, -50, -20}, {240, -50, -20}, {240, 50, -20}, {-30, 50, -20}}},
    {{1, 0, 0}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{-30, 50, -20}, {-30, -50, -20}, {-30, -50, 20}, {-30, 50, 20}}},
    {{0, 0, -1}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{-30, 50, 20}, {-30, -50, 20}, {240, -50, 20}, {240, 50, 20}}},
    // The bottom's corners go round the quad, so it is drawn whole.
    {{0, 1, 0}, {{1, 0}, {0, 0}, {0, 1}, {1, 1}}, {{-30, -20, 50}, {-30, -20, -50}, {240, -20, -50}, {240, -20, 50}}},
    {{-1, 0, 0}, {{1, 0}, {0, 0}, {1, 1}, {0, 1}}, {{240, 50, 20}, {240, -50, 20}, {240, -50, -20}, {240, 50, -20}}},
};
// The wall at the far end of the course: the only sky face that the floor and the ground
// touch, so the only one whose place in the drawing order can change a pixel.
const SkyFace& kEndWall = kSky[4];

const float kLightPosition[4] = {0, 2, 1, 1};

void boxFace(const Face& f, const float lo[3], const float hi[3], bool withNormal) {
    glBegin(GL_QUADS);
    if (withNormal) glNormal3fv(f.normal);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2fv(kTexCoords[i]);
        glVertex3f(f.corners[i][0] ? hi[0] : lo[0], f.corners[i][1] ? hi[1] : lo[1], f.corners[i][2] ? hi[2] : lo[2]);
    }
    glEnd();
}

// A quad with the texturing as it stands.
void quad(const float normal[3], const float tex[4][2], const float v[4][3]) {
    glBegin(GL_QUADS);
    glNormal3fv(normal);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2fv(tex[i]);
        glVertex3fv(v[i]);
    }
    glEnd();
}

void texturedQuad(unsigned texture, const float normal[3], const float tex[4][2], const float v[4][3]) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    quad(normal, tex, v);
    glDisable(GL_TEXTURE_2D);
}

// The current model-view-projection and viewport, to tell where a quad lands in the window.
struct View {
    double m[16];  // projection x model-view, column-major as GL keeps them
    double viewport[4];

    View() {
        double modelView[16], projection[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetDoublev(GL_VIEWPORT, viewport);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                m[4 * c + r] = 0;
                for (int k = 0; k < 4; ++k) m[4 * c + r] += projection[4 * k + r] * modelView[4 * c + k];
            }
    }
    void clip(const float p[3], double out[4]) const {
        for (int r = 0; r < 4; ++r) out[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
    }
};

// The rounding margin of these tests: the answers stay on the safe side of the difference
// between this double arithmetic and GL's own float transform and snapping.
constexpr double kClipMargin = 1e-3;
constexpr double kPixelMargin = 0.5;

// Whether every corner of the quad lies beyond one and the same side of the view volume:
// then none of it reaches the window.
bool offScreen(const View& view, const float (&corners)[4][3]) {
    double clip[4][4];
    for (int c = 0; c < 4; ++c) view.clip(corners[c], clip[c]);
    for (int axis = 0; axis < 3; ++axis) {
        for (double side : {-1.0, 1.0}) {
            bool allOut = true;
            for (int c = 0; c < 4 && allOut; ++c) {
                const double w = clip[c][3];
                allOut = side * clip[c][axis] - w > kClipMargin * (std::fabs(clip[c][axis]) + std::fabs(w) + 1);
            }
            if (allOut) return true;
        }
    }
    return false;
}

// A quad wholly in front of the camera and within the near and far planes, in window
// coordinates (GL's: y up from the bottom). Empty when any corner is not.
struct WindowQuad {
    bool whole = false;
    double x[4], y[4];

    WindowQuad(const View& view, const float (&corners)[4][3]) {
        for (int c = 0; c < 4; ++c) {
            double clip[4];
            view.clip(corners[c], clip);
            const double w = clip[3];
            if (!(w > 0) || std::fabs(clip[2]) >= w * (1 - kClipMargin)) return;
            x[c] = view.viewport[0] + (clip[0] / w + 1) * view.viewport[2] / 2;
            y[c] = view.viewport[1] + (clip[1] / w + 1) * view.viewport[3] / 2;
        }
        whole = true;
    }
    // Whether the point is inside, farther than kPixelMargin from every edge. The quad is a
    // planar convex one seen from in front of the camera, so its picture is convex too.
    bool holds(double px, double py) const {
        if (!whole) return false;
        int sign = 0;
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            const double ex = x[j] - x[i], ey = y[j] - y[i], length = std::hypot(ex, ey);
            if (!(length > 0)) return false;
            const double distance = (ex * (py - y[i]) - ey * (px - x[i])) / length;
            const int s = distance > kPixelMargin ? 1 : distance < -kPixelMargin ? -1 : 0;
            if (s == 0 || (sign != 0 && s != sign)) return false;
            sign = s;
        }
        return true;
    }
    // Whether the window rectangle from row `bottom` up to row `top` (GL's rows, from the
    // bottom) lies inside: then every pixel centre in it is covered by the quad.
    bool holdsRows(const View& view, double bottom, double top) const {
        const double left = view.viewport[0], right = view.viewport[0] + view.viewport[2];
        return holds(left, bottom) && holds(right, bottom) && holds(left, top) && holds(right, top);
    }
};

// The floor, as course() draws it.
const float kFloorCorners[4][3] = {{240, 0, 5}, {-20, 0, 5}, {-20, 0, -5}, {240, 0, -5}};

// The rows from the bottom of the window that the floor covers whole in this view: the
// most, in steps of a row, for which the test holds.
int rowsUnderFloor(const View& view) {
    const WindowQuad floor(view, kFloorCorners);
    const double bottom = view.viewport[1];
    if (!floor.holdsRows(view, bottom, bottom)) return 0;
    int low = 0, high = static_cast<int>(view.viewport[3]);  // low holds, high is the limit
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        if (floor.holdsRows(view, bottom, bottom + mid)) low = mid;
        else high = mid;
    }
    return low;
}

}  // namespace

void GlPainter::planSky(bool filled) {
    const View view;
    skyLast_ = offScreen(view, kEndWall.v);
    // Under the floor's far edge every pixel is the floor's (or a piece's in front of it):
    // the sky there would only be rasterized to fail the depth test.
    rowsUnderFloor_ = skyLast_ && filled ? rowsUnderFloor(view) : 0;
}

bool skyCoversWindow(bool filled) {
    if (!filled) return false;
    const View view;
    const double bottom = view.viewport[1], top = view.viewport[1] + view.viewport[3];
    return WindowQuad(view, kSky[0].v).holdsRows(view, bottom, top);
}

void GlPainter::block(float x, float y, float z, unsigned texture) {
    const float lo[3] = {-0.5f, 0, -0.5f}, hi[3] = {0.5f, 1, 0.5f};
    glPushMatrix();
    glTranslatef(x, y, z);
    texturing(true);
    setColour(colours::kWhite);
    for (const Face& f : kBoxFaces) {
        glBindTexture(GL_TEXTURE_2D, texture);
        boxFace(f, lo, hi, true);
    }
    glPopMatrix();
}

void GlPainter::texturing(bool on) {
    if (on == texturing_) return;
    if (on) glEnable(GL_TEXTURE_2D);
    else glDisable(GL_TEXTURE_2D);
    texturing_ = on;
}

void GlPainter::endPieces() { texturing(false); }

void GlPainter::triple(float x, float y, float z) {
    const float lo[3] = {-0.5f, 0, -1.5f}, hi[3] = {0.5f, 1, 1.5f};
    texturing(false);
    glPushMatrix();
    glTranslatef(x, y, z);
    for (int i = 0; i < 6; ++i) {
        setColour(colours::kTripleFaces[i]);
        boxFace(kBoxFaces[i], lo, hi, false);
    }
    glPopMatrix();
}

void GlPainter::spike(float x, float y, float z) {
    texturing(false);
    glPushMatrix();
    glTranslatef(x, y, z);
    setColour(colours::kSpike);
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
    texturing(false);
    setColour(colours::kGround);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glVertex3f(-20, 0, 5);
    glVertex3f(-20, -1, 5);
    glVertex3f(240, -1, 5);
    glVertex3f(240, 0, 5);
    glEnd();

    setColour(colours::floor(texturesOn));
    {
        const float n[3] = {0, 1, 0};
        const float t[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const float v[4][3] = {{240, 0, 5}, {-20, 0, 5}, {-20, 0, -5}, {240, 0, -5}};
        texturedQuad(floor, n, t, v);
    }

    setColour(colours::kGround);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, -1);
    glVertex3f(240, 0, -5);
    glVertex3f(240, -1, -5);
    glVertex3f(-20, -1, -5);
    glVertex3f(-20, 0, -5);
    glEnd();

    sky_.galaxy = galaxy;
    sky_.texturesOn = texturesOn;
    sky_.pending = true;
    if (!skyLast_) drawSky();
}

void GlPainter::drawSky() {
    if (!sky_.pending) return;
    sky_.pending = false;
    setColour(colours::sky(sky_.texturesOn));
    if (rowsUnderFloor_ > 0) {
        GLint v[4];
        glGetIntegerv(GL_VIEWPORT, v);
        glScissor(v[0], v[1] + rowsUnderFloor_, v[2], v[3] - rowsUnderFloor_);
        glEnable(GL_SCISSOR_TEST);
    }
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, sky_.galaxy);
    for (const SkyFace& f : kSky) quad(f.n, f.t, f.v);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_SCISSOR_TEST);
}

void drawRunner(int spin, bool texturesOn, unsigned front, unsigned side, float x, float y) {
    const float lo[3] = {-0.5f, -0.5f, -0.5f}, hi[3] = {0.5f, 0.5f, 0.5f};
    glPushMatrix();
    glTranslatef(x, y + 0.5f, 0);
    glRotatef(static_cast<float>(spin), 0, 0, 1);
    glEnable(GL_TEXTURE_2D);
    setColour(colours::runner(texturesOn));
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
    glLightfv(GL_LIGHT0, GL_DIFFUSE, lightDiffuse(settings.lightColour));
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
