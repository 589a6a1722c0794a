#include "Scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "Settings.h"
#include "Model.h"
#include "Textures.h"
#include "World.h"

namespace {

struct Light {
    GLenum id;
    GLfloat position[4], ambient[4], diffuse[4], specular[4];
};
// Directional (w = 0), given after the camera so that they stay fixed in the world.
const Light kLights[3] = {
    {GL_LIGHT0, {3, 4, 1, 0}, {0.6f, 0.6f, 0.6f, 1}, {1, 1, 0, 1}, {1, 1, 0, 1}},
    {GL_LIGHT1, {1, 1, 4, 0}, {0.5f, 0.3f, 0.1f, 1}, {1, 0.5f, 0, 1}, {1, 0.5f, 0, 1}},
    {GL_LIGHT2, {3, 5, 3, 0}, {0.2f, 0.2f, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.9f, 0.9f, 0.9f, 1}},
};

// Every mesh inside one GL_QUADS primitive with its diffuse colour and normals; with
// texture tables, the corners of each face get texU/texV[0..3] in turn.
void emitModel(const Model& model, const float* texU, const float* texV) {
    const std::vector<MeshCorners> meshes = quadCorners(model);
    if (meshes.empty()) return;
    glBegin(GL_QUADS);
    for (const MeshCorners& mesh : meshes) {
        glColor3fv(mesh.colour);
        unsigned k = 0;  // counted again from each mesh's first corner
        for (const ModelCorner& c : mesh.corners) {
            if (texU && texV) glTexCoord2f(texU[k % 4], texV[k % 4]);
            if (c.hasNormal) glNormal3f(c.normal.x, c.normal.y, c.normal.z);
            glVertex3f(c.position.x, c.position.y, c.position.z);
            ++k;
        }
    }
    glEnd();
}

}  // namespace

// A model compiled into a display list.
class ScenePainter::CompiledModel {
public:
    explicit CompiledModel(const Look& look) {
        std::unique_ptr<Model> model = loadModel(look.modelPath);
        list_ = glGenLists(1);
        glNewList(list_, GL_COMPILE);
        emitModel(*model, look.texU, look.texV);
        glEndList();
    }
    ~CompiledModel() { glDeleteLists(list_, 1); }
    CompiledModel(const CompiledModel&) = delete;
    CompiledModel& operator=(const CompiledModel&) = delete;
    void call() const { glCallList(list_); }

private:
    GLuint list_ = 0;
};

ScenePainter::ScenePainter() = default;
ScenePainter::~ScenePainter() = default;

const ScenePainter::CompiledModel& ScenePainter::model(const Look& look) {
    std::unique_ptr<CompiledModel>& slot = models_[ModelKey(look.modelPath, look.texU, look.texV)];
    if (!slot) slot = std::make_unique<CompiledModel>(look);
    return *slot;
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
    const CompiledModel& m = model(look);
    // An unreadable image binds no texture, so the model shows untextured rather than in
    // whatever texture was bound last.
    if (look.texturePath) glBindTexture(GL_TEXTURE_2D, opaqueTexture(look.texturePath));
    m.call();
}

namespace {

void placeCamera(const Settings& settings) {
    switch (settings.cameraMode) {
    case CameraMode::Side: gluLookAt(6, 4, 30, 6, 7, 0, 0, 1, 0); break;
    case CameraMode::Behind: gluLookAt(-20, 10, 0, 20, -10, 0, 0, 1, 0); break;
    case CameraMode::Free: {
        gluLookAt(0, 0, 20, 0, 0, -20, 0, 1, 0);
        glRotatef(settings.yaw, 0, 1, 0);
        const float psi = settings.yaw * 3.1415927f / 180.0f;
        glRotatef(settings.pitch, std::cos(psi), 0, std::sin(psi));
        break;
    }
    }
}

void texturedQuad(GLuint texture, float nx, float ny, float nz, const float corners[4][5]) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    glColor3f(1, 1, 1);
    glNormal3f(nx, ny, nz);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2f(corners[i][0], corners[i][1]);
        glVertex3f(corners[i][2], corners[i][3], corners[i][4]);
    }
    glEnd();
}

void drawTrack(const Track& t) {
    const GLuint top = opaqueTexture(t.topTexturePath);
    const GLuint side = opaqueTexture(t.sideTexturePath);
    static const float topFace[4][5] = {{250, 0, 1000, 0, -2}, {0, 0, 0, 0, -2}, {0, 1, 0, 0, 2}, {250, 1, 1000, 0, 2}};
    static const float frontFace[4][5] = {
        {0, 1, 1000, 0, 2}, {250, 1, 0, 0, 2}, {250, 0, 0, -4, 2}, {0, 0, 1000, -4, 2}};
    static const float backFace[4][5] = {
        {0, 0, 1000, -4, -2}, {250, 0, 0, -4, -2}, {250, 1, 0, 0, -2}, {0, 1, 1000, 0, -2}};
    glPushMatrix();
    glTranslatef(t.x, t.y, t.z);
    // Each face lit by its own normal rather than by whatever normal came last.
    texturedQuad(top, 0, 1, 0, topFace);
    texturedQuad(side, 0, 0, 1, frontFace);
    texturedQuad(side, 0, 0, -1, backFace);
    glPopMatrix();
}

}  // namespace

void startGl() {
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glClearColor(150.0f / 255.0f, 181.0f / 255.0f, 1.0f, 1.0f);
    for (const Light& l : kLights) {
        glLightfv(l.id, GL_AMBIENT, l.ambient);
        glLightfv(l.id, GL_DIFFUSE, l.diffuse);
        glLightfv(l.id, GL_SPECULAR, l.specular);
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

    for (const Light& l : kLights) glLightfv(l.id, GL_POSITION, l.position);
    glEnable(GL_LIGHT0 + settings.lightIndex);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHTING);
    static const GLfloat specular[4] = {1, 1, 1, 0};
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT, GL_SHININESS, 10.0f);

    glPolygonMode(GL_FRONT_AND_BACK, settings.wireframe ? GL_LINE : GL_FILL);
    if (settings.textures) glEnable(GL_TEXTURE_2D);
    else glDisable(GL_TEXTURE_2D);
    glShadeModel(settings.smoothShading ? GL_SMOOTH : GL_FLAT);
}

void drawWorld(const World& world, EntityPainter& painter) {
    glPushMatrix();
    glTranslatef(-world.distance, 0, 0);
    drawTrack(*world.track);
    for (int k = 0; k < World::kBucketCount; ++k)
        for (const Obstacle* o : world.bucket(k)) {
            glPushMatrix();
            glTranslatef(o->x, o->y, o->z);
            o->draw(painter);
            glPopMatrix();
        }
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
