#include "Model.h"

#include <GL/gl.h>

#include <iostream>
#include <vector>

#include "ModelReader.h"

namespace {

// Kept until the program exits.
std::vector<ModelMesh> meshes;

}  // namespace

void buildModelList(unsigned list, const std::string& path) {
    meshes = readModel(path, std::cout);

    glPushMatrix();
    glNewList(list, GL_COMPILE);
    glTranslated(30, 25, -80);
    glBegin(GL_TRIANGLES);
    for (const ModelMesh& mesh : meshes) {
        for (unsigned i : mesh.indices) {
            const ModelVertex& v = mesh.vertices[i];
            glNormal3fv(v.normal);
            glTexCoord2fv(v.uv);
            glVertex3fv(v.position);
        }
    }
    glEnd();
    glEndList();
    glPopMatrix();
}

void drawModel(unsigned list) {
    glPushMatrix();
    glScaled(0.05, 0.05, 0.05);
    glCallList(list);
    glPopMatrix();
}
