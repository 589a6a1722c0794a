#include "Scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "Model.h"
#include "SceneTables.h"
#include "Settings.h"
#include "Textures.h"
#include "World.h"

namespace {

// Every mesh inside one GL_QUADS primitive with its diffuse colour and normals; with
// texture tables, the corners of each face get texU/texV[0..3] in turn.
void emitModel(const std::vector<MeshCorners>& meshes, const float* texU, const float* texV) {
    if (meshes.empty()) return;
    glBegin(GL_QUADS);
    for (const MeshCorners& mesh : meshes) {
        glColor3fv(mesh.colour);
        unsigned k = 0;  // counted again from each mesh's first corner
        for (const ModelCorner& c : mesh.corners) {
            if (texU && texV) glTexCoord2f(texU[k % 4], texV[k % 4]);
            if (c.hasNormal) glNormal3fv(c.normal);
            glVertex3fv(c.position);
            ++k;
        }
    }
    glEnd();
}

// Clip coordinates of a point: clip is column-major, as GL keeps its matrices.
void toClip(const double clip[16], double x, double y, double z, double out[4]) {
    for (int r = 0; r < 4; ++r) out[r] = clip[r] * x + clip[4 + r] * y + clip[8 + r] * z + clip[12 + r];
}

}  // namespace

// A model compiled into a display list, with the box around its corners and the normal the
// list leaves current.
class ScenePainter::CompiledModel {
public:
    explicit CompiledModel(const Look& look) {
        const ModelData model = loadModel(look.modelPath);
        const std::vector<MeshCorners>& meshes = model.meshes;
        for (const MeshCorners& mesh : meshes)
            for (const ModelCorner& c : mesh.corners) {
                const float* p = c.position;
                for (int i = 0; i < 3; ++i) {
                    low_[i] = empty_ ? p[i] : std::min(low_[i], p[i]);
                    high_[i] = empty_ ? p[i] : std::max(high_[i], p[i]);
                }
                empty_ = false;
                if (c.hasNormal) {
                    setsNormal_ = true;
                    for (int i = 0; i < 3; ++i) lastNormal_[i] = c.normal[i];
                }
            }
        list_ = glGenLists(1);
        glNewList(list_, GL_COMPILE);
        emitModel(meshes, look.texU, look.texV);
        glEndList();
    }
    ~CompiledModel() { glDeleteLists(list_, 1); }
    CompiledModel(const CompiledModel&) = delete;
    CompiledModel& operator=(const CompiledModel&) = delete;
    void call() const { glCallList(list_); }

    // True when every corner of the box, moved to (x, y, z), is beyond one plane of the view
    // volume clip gives: then no fragment of the model can be drawn. The planes are pushed out
    // by a few pixels' worth, far more than single-precision rounding in the GL can move a
    // corner, so that a model this leaves out is never one that would have shown.
    bool outOfView(const double clip[16], float x, float y, float z) const {
        if (empty_) return false;  // nothing to bound: drawn as it comes
        constexpr double kWiden = 1.0 + 1.0 / 64.0;
        unsigned outside = 0x3f;  // bit 2a: beyond -w on axis a; bit 2a + 1: beyond +w
        for (int corner = 0; corner < 8 && outside; ++corner) {
            double c[4];
            toClip(clip, double(x) + (corner & 1 ? high_[0] : low_[0]), double(y) + (corner & 2 ? high_[1] : low_[1]),
                   double(z) + (corner & 4 ? high_[2] : low_[2]), c);
            const double reach = kWiden * c[3];
            unsigned beyond = 0;
            for (int a = 0; a < 3; ++a) {
                if (c[a] < -reach) beyond |= 1u << (2 * a);
                if (c[a] > reach) beyond |= 2u << (2 * a);
            }
            outside &= beyond;
        }
        return outside != 0;
    }
    bool setsNormal() const { return setsNormal_; }
    const float* lastNormal() const { return lastNormal_; }

private:
    GLuint list_ = 0;
    bool empty_ = true;  // no corner to bound
    float low_[3] = {0, 0, 0}, high_[3] = {0, 0, 0};
    bool setsNormal_ = false;
    float lastNormal_[3] = {0, 0, 0};
};

ScenePainter::ScenePainter() = default;
ScenePainter::~ScenePainter() = default;

const ScenePainter::CompiledModel& ScenePainter::model(const Look& look) {
    std::unique_ptr<CompiledModel>& slot = models_[ModelKey(look.modelPath, look.texU, look.texV)];
    if (!slot) slot = std::make_unique<CompiledModel>(look);
    return *slot;
}

const ScenePainter::Drawn& ScenePainter::drawn(const Look& look) {
    for (const Drawn& d : drawn_)
        if (d.modelPath == look.modelPath && d.texturePath == look.texturePath && d.texU == look.texU &&
            d.texV == look.texV)
            return d;
    const CompiledModel& m = model(look);
    drawn_.push_back({look.modelPath, look.texturePath, look.texU, look.texV, &m,
                      look.texturePath ? opaqueTexture(look.texturePath) : 0});
    return drawn_.back();
}

void ScenePainter::prepare(const Look& look) {
    model(look);
    if (look.texturePath) opaqueTexture(look.texturePath);
}

void ScenePainter::prepare(const World& world) {
    prepare(world.player->look());
    for (int k = 0; k < World::kBucketCount; ++k)
        for (const Obstacle* o : world.bucket(k)) prepare(o->look());
}

void ScenePainter::paint(const Look& look) {
    const Drawn& d = drawn(look);
    // An unreadable image binds no texture, so the model shows untextured rather than in
    // whatever texture was bound last.
    if (look.texturePath) glBindTexture(GL_TEXTURE_2D, d.texture);
    if (d.model->setsNormal()) unsetNormal_ = nullptr;
    d.model->call();
}

bool ScenePainter::leftOut(const Look& look, const double clip[16], float x, float y, float z) {
    const CompiledModel& m = *drawn(look).model;
    if (!m.outOfView(clip, x, y, z)) return false;
    if (m.setsNormal()) unsetNormal_ = m.lastNormal();
    return true;
}

void ScenePainter::settleNormal() {
    if (unsetNormal_) glNormal3fv(unsetNormal_);
    unsetNormal_ = nullptr;
}

namespace {

void placeCamera(const Settings& settings) {
    const CameraView& v = kCameraViews[static_cast<int>(settings.cameraMode)];
    gluLookAt(v.eye[0], v.eye[1], v.eye[2], v.centre[0], v.centre[1], v.centre[2], v.up[0], v.up[1], v.up[2]);
    if (settings.cameraMode != CameraMode::Free) return;
    glRotatef(settings.yaw, 0, 1, 0);
    const float psi = settings.yaw * 3.1415927f / 180.0f;
    glRotatef(settings.pitch, std::cos(psi), 0, std::sin(psi));
}

void drawTrack(const Track& t) {
    const GLuint top = opaqueTexture(t.topTexturePath);
    const GLuint side = opaqueTexture(t.sideTexturePath);
    glPushMatrix();
    glTranslatef(t.x, t.y, t.z);
    for (const TrackFace& face : kTrackFaces) {
        glBindTexture(GL_TEXTURE_2D, face.top ? top : side);
        glBegin(GL_QUADS);
        glColor3f(1, 1, 1);
        glNormal3fv(face.normal);
        for (const TrackCorner& c : face.corners) {
            glTexCoord2f(c.s, c.t);
            glVertex3f(c.x, c.y, c.z);
        }
        glEnd();
    }
    glPopMatrix();
}

}  // namespace

void startGl() {
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glClearColor(kSky[0], kSky[1], kSky[2], kSky[3]);
    for (int i = 0; i < kLightCount; ++i) {
        glLightfv(GL_LIGHT0 + i, GL_AMBIENT, kLights[i].ambient);
        glLightfv(GL_LIGHT0 + i, GL_DIFFUSE, kLights[i].diffuse);
        glLightfv(GL_LIGHT0 + i, GL_SPECULAR, kLights[i].specular);
    }
    glViewport(0, 0, 640, 480);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 640, 0, 480, -1, 10);
    glMatrixMode(GL_MODELVIEW);
}

void clearScreen() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }

void startDepthTest() { glEnable(GL_DEPTH_TEST); }

void setupFrame(const Settings& settings) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, static_cast<double>(4.0f / 3.0f), 0.1, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    placeCamera(settings);

    for (int i = 0; i < kLightCount; ++i) glLightfv(GL_LIGHT0 + i, GL_POSITION, kLights[i].position);
    glEnable(GL_LIGHT0 + settings.lightIndex);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHTING);
    glMaterialfv(GL_FRONT, GL_SPECULAR, kMaterialSpecular);
    glMaterialf(GL_FRONT, GL_SHININESS, kMaterialShininess);

    glPolygonMode(GL_FRONT_AND_BACK, settings.wireframe ? GL_LINE : GL_FILL);
    if (settings.textures) glEnable(GL_TEXTURE_2D);
    else glDisable(GL_TEXTURE_2D);
    glShadeModel(settings.smoothShading ? GL_SMOOTH : GL_FLAT);
}

void drawWorld(const World& world, ScenePainter& painter) {
    glPushMatrix();
    glTranslatef(-world.distance, 0, 0);
    drawTrack(*world.track);
    // Most of the level is out of view at any time: only what can show is drawn.
    GLfloat projection[16], modelview[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    double clip[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += double(projection[4 * k + r]) * double(modelview[4 * c + k]);
            clip[4 * c + r] = sum;
        }
    for (int k = 0; k < World::kBucketCount; ++k)
        for (const Obstacle* o : world.bucket(k)) {
            if (painter.leftOut(o->look(), clip, o->x, o->y, o->z)) continue;
            glPushMatrix();
            glTranslatef(o->x, o->y, o->z);
            o->draw(painter);
            glPopMatrix();
        }
    painter.settleNormal();
    glPopMatrix();

    glDisable(GL_TEXTURE_2D);  // the player shows its material colours only
    const Player& p = *world.player;
    glPushMatrix();
    glTranslatef(0, p.y, 0);
    glRotatef(p.angle, 0, 0, -1);
    p.draw(painter);
    glPopMatrix();
}

void endLighting() {
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glDisable(GL_LIGHT1);
    glDisable(GL_LIGHT2);
}
