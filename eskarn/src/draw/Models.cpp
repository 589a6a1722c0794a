#include "Models.h"

#include <GL/gl.h>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

// Every mesh of the scene in the scene's order, its faces' indices and its vertices.
ModelMesh convertScene(const aiScene* scene) {
    ModelMesh mesh;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh* in = scene->mMeshes[m];
        SubMesh sub;
        sub.vertices.reserve(in->mNumVertices);
        for (unsigned v = 0; v < in->mNumVertices; ++v) {
            const aiVector3D& p = in->mVertices[v];
            const aiVector3D n = in->HasNormals() ? in->mNormals[v] : aiVector3D(0, 1, 0);
            sub.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}});
        }
        sub.faces.reserve(in->mNumFaces);
        for (unsigned f = 0; f < in->mNumFaces; ++f) {
            const aiFace& face = in->mFaces[f];
            sub.faces.emplace_back(face.mIndices, face.mIndices + face.mNumIndices);
        }
        mesh.push_back(std::move(sub));
    }
    return mesh;
}

}  // namespace

ModelMesh importModel(const char* path) {
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(path, aiProcess_Triangulate | aiProcess_GenNormals);
    if (!scene) {
        std::cout << importer.GetErrorString();
        std::cout.flush();
        return {};
    }
    ModelMesh mesh = convertScene(scene);
    if (mesh.empty()) std::cerr << "Model has no meshes, drawn without it: " << path << std::endl;
    return mesh;
}

namespace {

// The centre of the bounding box and the farthest vertex from it.
void boundingSphere(const ModelMesh& mesh, CompiledModel& model) {
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    for (const SubMesh& sub : mesh)
        for (const SubMesh::Vertex& v : sub.vertices)
            for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], v.position[i]), hi[i] = std::max(hi[i], v.position[i]);
    if (lo[0] > hi[0]) return;
    for (int i = 0; i < 3; ++i) model.centre[i] = (lo[i] + hi[i]) / 2;
    for (const SubMesh& sub : mesh)
        for (const SubMesh::Vertex& v : sub.vertices) {
            const float dx = v.position[0] - model.centre[0], dy = v.position[1] - model.centre[1],
                        dz = v.position[2] - model.centre[2];
            model.radius = std::max(model.radius, std::sqrt(dx * dx + dy * dy + dz * dz));
        }
}

}  // namespace

CompiledModel compileModel(const ModelMesh& mesh) {
    CompiledModel model;
    if (mesh.empty()) return model;
    boundingSphere(mesh, model);
    const unsigned list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    for (const SubMesh& sub : mesh)
        for (const auto& face : sub.faces) {
            // Points and lines of a damaged file would shift every later triangle.
            if (face.size() != 3) continue;
            bool inside = true;
            for (uint32_t i : face) inside = inside && i < sub.vertices.size();
            if (!inside) continue;
            for (uint32_t i : face) {
                glNormal3fv(sub.vertices[i].normal);
                glVertex3fv(sub.vertices[i].position);
                for (int k = 0; k < 3; ++k) model.lastNormal[k] = sub.vertices[i].normal[k];
                model.setsNormal = true;
            }
        }
    glEnd();
    glEndList();
    model.list = list;
    return model;
}

ModelLists loadModels() {
    ModelLists lists{};
    for (int slot = 0; slot < kModelSlotCount; ++slot) lists[slot] = compileModel(importModel(kModelFiles[slot]));
    return lists;
}
