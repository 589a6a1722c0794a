#include "Models.h"

#include <GL/gl.h>

#include <iostream>
#include <iterator>

#include "ModelImport.h"

CompiledModel compileModel(const ModelMesh& mesh) {
    CompiledModel model;
    if (mesh.empty()) return model;
    const Sphere sphere = boundingSphere(mesh);
    for (int i = 0; i < 3; ++i) model.centre[i] = sphere.centre[i];
    model.radius = sphere.radius;
    const std::vector<SubMesh::Vertex> corners = triangleCorners(mesh);
    const unsigned list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    for (const SubMesh::Vertex& v : corners) {
        glNormal3fv(v.normal);
        glVertex3fv(v.position);
    }
    glEnd();
    glEndList();
    if (!corners.empty()) {
        model.setsNormal = true;
        for (int k = 0; k < 3; ++k) model.lastNormal[k] = corners.back().normal[k];
    }
    model.list = list;
    return model;
}

ModelLists loadModels() {
    ModelLists lists{};
    const std::vector<ModelMesh> meshes =
        importModels({std::begin(kModelFiles), std::end(kModelFiles)}, std::cout, std::cerr);
    for (int slot = 0; slot < kModelSlotCount; ++slot) lists[slot] = compileModel(meshes[slot]);
    return lists;
}
