#include "ObjLoader.h"

#include <GL/gl.h>

#include "ObjModel.h"
#include "Texture.h"

namespace {

void send(const ObjModel& model, const ModelCommand& c) {
    switch (c.kind) {
    case ModelCommand::UseMaterial: {
        const ObjMaterial& m = model.materials[c.material];
        const float ambient[4] = {m.ambient[0], m.ambient[1], m.ambient[2], 1};
        const float specular[4] = {m.specular[0], m.specular[1], m.specular[2], 1};
        glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
        glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
        glMaterialf(GL_FRONT, GL_SHININESS, m.shininess);
        if (m.texture == -1) {
            glDisable(GL_TEXTURE_2D);
        } else {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(m.texture));
        }
        break;
    }
    case ModelCommand::BeginQuads: glBegin(GL_QUADS); break;
    case ModelCommand::BeginTriangles: glBegin(GL_TRIANGLES); break;
    case ModelCommand::TexCoord: glTexCoord2f(c.v[0], c.v[1]); break;
    case ModelCommand::Vertex: glVertex3f(c.v[0], c.v[1], c.v[2]); break;
    case ModelCommand::End: glEnd(); break;
    }
}

GLuint compile(const ObjModel& model, const std::vector<ModelCommand>& commands) {
    GLuint name = glGenLists(1);
    glNewList(name, GL_COMPILE);
    for (const ModelCommand& c : commands) send(model, c);
    glEndList();
    return name;
}

}  // namespace

ObjLoader::~ObjLoader() { release(); }

void ObjLoader::release() {
    for (unsigned list : lists_) glDeleteLists(list, 1);
    lists_.clear();
    models_.clear();
}

int ObjLoader::load(const std::string& path) {
    ObjModel model;
    if (!readObjModel(path, loadTexture, model)) return -1;
    const std::vector<ModelCommand> commands = compileModel(model);
    const GLuint name = compile(model, commands);
    const GLuint state = compile(model, leftStateOf(commands));
    lists_.push_back(name);
    lists_.push_back(state);
    models_.push_back({static_cast<int>(name), static_cast<int>(state), commandBounds(commands)});
    return static_cast<int>(name);
}

CompiledModel ObjLoader::model(int list) const {
    for (const CompiledModel& m : models_)
        if (m.list == list) return m;
    return {};
}
