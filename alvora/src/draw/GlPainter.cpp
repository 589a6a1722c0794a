// glMultiDrawArrays (OpenGL 1.4) is declared by glext.h, which gl.h includes.
#define GL_GLEXT_PROTOTYPES
#include "GlPainter.h"

#include <GL/glu.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Camera.h"
#include "Light.h"
#include "Material.h"
#include "Models.h"

namespace {

// GL accepts a shininess up to 128: the cube's 255 is taken as that highest value.
constexpr GLfloat kMaxShininess = 128;

}  // namespace

GlPainter::GlPainter(const Settings& settings) : settings_(settings) {
    glGenTextures(1, &probe_);
    glBindTexture(GL_TEXTURE_2D, probe_);
}

Viewport GlPainter::viewport() const {
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    return {vp[0], vp[1], vp[2], vp[3]};
}

void GlPainter::fillPolygons() { glPolygonMode(GL_FRONT_AND_BACK, GL_FILL); }

namespace {

// The loader's texts as every object's own read of its model writes them: each text already
// ends in a newline and is followed by one more.
void writeLoaderTexts(const std::string& warning, const std::string& error) {
    if (!warning.empty()) {
        std::printf("%s\n", warning.c_str());
        std::fflush(stdout);
    }
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
}

}  // namespace

void GlPainter::objectBuilt(ObjectKind kind) {
    Kind& k = kinds_[kind];
    if (k.loaded) writeLoaderTexts(k.warning, k.error);
    else loadModel(kind, k);
    if (!k.texture) {
        const std::string file = assets::textureName(kind);
        auto it = textures_.find(file);
        if (it == textures_.end()) {
            it = textures_.emplace(file, Texture{readTextureImage(assets::kTextureDir + file), 0}).first;
            upload(it->second);
        }
        k.texture = &it->second;
    }
    // Every object built reads its texture: one whose file is unusable says so each time.
    if (k.texture->image.empty()) {
        std::printf("Failed to load texture\n");
        std::fflush(stdout);
    }
}

void GlPainter::loadModel(ObjectKind kind, Kind& k) {
    const std::string path = assets::modelPath(kind);
    ObjRead read = readObjModel(path);
    writeLoaderTexts(read.warning, read.error);
    if (!read.loaded) std::exit(1);
    if (!read.model) {
        std::fprintf(stderr, "%s: no faces to draw\n", path.c_str());
        std::exit(1);
    }
    k.warning = std::move(read.warning);
    k.error = std::move(read.error);
    k.arrays = toFlatArrays(*read.model);
    const std::vector<float>& v = k.arrays.vertices;
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        for (int c = 0; c < 3; ++c) {
            if (i == 0 || v[i + c] < k.lo[c]) k.lo[c] = v[i + c];
            if (i == 0 || v[i + c] > k.hi[c]) k.hi[c] = v[i + c];
        }
    k.occluders = findOccluders(v);
    k.loaded = true;
}

void GlPainter::upload(Texture& t) {
    if (t.image.empty()) return;
    glGenTextures(1, &t.name);
    glBindTexture(GL_TEXTURE_2D, t.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, t.image.width, t.image.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 t.image.pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void GlPainter::afterModeChange() {
    if (glIsTexture(probe_)) return;
    glGenTextures(1, &probe_);
    glBindTexture(GL_TEXTURE_2D, probe_);
    text_.contextReset();
    for (auto& t : textures_) upload(t.second);
}

void GlPainter::beginScene(const Camera& camera, const Light* light) {
    const Vec3 e = camera.eye(), c = camera.center(), u = Camera::up();
    gluLookAt(e.x, e.y, e.z, c.x, c.y, c.z, u.x, u.y, u.z);
    glGetFloatv(GL_PROJECTION_MATRIX, projection_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glPushMatrix();
    if (settings_.lightsEnable) glEnable(GL_LIGHTING);
    glEnable(GL_NORMALIZE);
    glPolygonMode(GL_FRONT_AND_BACK, settings_.wireframe ? GL_LINE : GL_FILL);
    glShadeModel(settings_.smoothShading ? GL_SMOOTH : GL_FLAT);
    if (settings_.lights && light) {
        glEnable(GL_LIGHT1);
        glLightfv(GL_LIGHT1, GL_AMBIENT, light->ambient.data());
        glLightfv(GL_LIGHT1, GL_DIFFUSE, light->diffuse.data());
        glLightfv(GL_LIGHT1, GL_SPECULAR, light->specular.data());
        glLightfv(GL_LIGHT1, GL_POSITION, light->position.data());
        glLightfv(GL_LIGHT1, GL_SPOT_DIRECTION, light->spotDirection.data());
        glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, kSpot.cutoff);
        glLightf(GL_LIGHT1, GL_SPOT_EXPONENT, kSpot.exponent);
        glLightf(GL_LIGHT1, GL_CONSTANT_ATTENUATION, kSpot.constantAttenuation);
        glLightf(GL_LIGHT1, GL_LINEAR_ATTENUATION, kSpot.linearAttenuation);
        glLightf(GL_LIGHT1, GL_QUADRATIC_ATTENUATION, kSpot.quadraticAttenuation);
    } else {
        // A level without its spot light: the one of an earlier level is gone with it.
        glDisable(GL_LIGHT1);
    }
}

void GlPainter::endScene() {
    glPopMatrix();
    if (settings_.lightsEnable) glDisable(GL_LIGHTING);
}

void GlPainter::applyMaterial(ObjectKind kind) {
    const Kind& k = kinds_[kind];
    if (settings_.textures && k.texture && k.texture->name) glBindTexture(GL_TEXTURE_2D, k.texture->name);
    else glBindTexture(GL_TEXTURE_2D, 0);
    const Material m = materialOf(kind);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, m.ambient.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, m.diffuse.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, m.specular.data());
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::min(m.shininess, kMaxShininess));
}

namespace {

// The eye in the coordinates of a model placed by the model-view matrix mv (an affine one).
void eyeInModel(const GLfloat* mv, float* eye) {
    const auto a = [mv](int row, int col) { return double(mv[col * 4 + row]); };
    double inv[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            inv[r][c] = a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1);
        }
    const double det = a(0, 0) * inv[0][0] + a(0, 1) * inv[1][0] + a(0, 2) * inv[2][0];
    for (int r = 0; r < 3; ++r)
        eye[r] = static_cast<float>(-(inv[r][0] * a(0, 3) + inv[r][1] * a(1, 3) + inv[r][2] * a(2, 3)) / det);
}

}  // namespace

// True when every corner of the model's box, placed by the clip matrix, lies beyond one and
// the same plane of the view volume: then no part of the model can reach the window, as a
// face or as a line.
bool GlPainter::outOfView(const Kind& k, const GLfloat* m) const {
    unsigned inside = 0;  // a bit for each plane some corner is on the inner side of
    for (int corner = 0; corner < 8; ++corner) {
        const float p[3] = {corner & 1 ? k.hi[0] : k.lo[0], corner & 2 ? k.hi[1] : k.lo[1],
                            corner & 4 ? k.hi[2] : k.lo[2]};
        float clip[4];
        for (int row = 0; row < 4; ++row)
            clip[row] = m[row] * p[0] + m[4 + row] * p[1] + m[8 + row] * p[2] + m[12 + row];
        for (int axis = 0; axis < 3; ++axis) {
            if (clip[axis] >= -clip[3]) inside |= 1u << (2 * axis);
            if (clip[axis] <= clip[3]) inside |= 2u << (2 * axis);
        }
    }
    return inside != 0x3f;
}

// Only the triangles that can show are sent: most of a ground piece lies outside the window
// or behind its own near side, and each left-out triangle saves its vertices and fragments.
void GlPainter::drawArrays(ObjectKind kind) {
    const Kind& k = kinds_[kind];
    const FlatArrays& a = k.arrays;
    if (a.corners == 0) return;
    ViewOfModel view;
    GLfloat mv[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, mv);
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int i = 0; i < 4; ++i) sum += projection_[i * 4 + row] * mv[col * 4 + i];
            view.clip[col * 4 + row] = sum;
        }
    if (outOfView(k, view.clip)) return;
    eyeInModel(mv, view.eye);
    view.width = static_cast<float>(viewport_[2]);
    view.height = static_cast<float>(viewport_[3]);
    view.filled = !settings_.wireframe;
    visibleRuns(a.vertices, k.occluders, view, runs_);
    if (runs_.first.empty()) return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, a.texcoords.data());
    glVertexPointer(3, GL_FLOAT, 0, a.vertices.data());
    glNormalPointer(GL_FLOAT, 0, a.normals.data());
    // What lies behind an occluder across the window's bottom rows is drawn only above them: the
    // scissor leaves coverage, depth and colour of the rows it keeps exactly as they were.
    for (size_t from = 0, to = 0; from < runs_.first.size(); from = to) {
        const int hidden = runs_.hiddenRows[from];
        while (to < runs_.first.size() && runs_.hiddenRows[to] == hidden) ++to;
        if (hidden) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(viewport_[0], viewport_[1] + hidden, viewport_[2], viewport_[3] - hidden);
        }
        glMultiDrawArrays(GL_TRIANGLES, runs_.first.data() + from, runs_.count.data() + from,
                          static_cast<GLsizei>(to - from));
        if (hidden) glDisable(GL_SCISSOR_TEST);
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

void GlPainter::drawPlain(ObjectKind kind, Vec3 p) {
    glPushMatrix();
    if (settings_.textures) glEnable(GL_TEXTURE_2D);
    glTranslatef(p.x, p.y, p.z);
    applyMaterial(kind);
    drawArrays(kind);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

void GlPainter::drawEndPiece(Vec3 p, bool turned) {
    glPushMatrix();
    if (settings_.textures) glEnable(GL_TEXTURE_2D);
    glTranslatef(p.x, p.y, p.z);
    if (turned) {
        glRotatef(180, 0, 0, 1);
        glTranslatef(1, 0, 0);
    }
    applyMaterial(ObjectKind::LevelEndSection);
    drawArrays(ObjectKind::LevelEndSection);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

void GlPainter::drawCube(Vec3 p, float stretch) {
    glPushMatrix();
    if (settings_.textures) glEnable(GL_TEXTURE_2D);
    applyMaterial(ObjectKind::Cube);
    // 0.01 above its floor.
    glTranslatef(p.x, p.y, p.z - 0.01f);
    glScalef(1, 1, stretch);
    drawArrays(ObjectKind::Cube);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}
