#include "Model.h"

#include <GL/gl.h>
#include <assimp/material.h>
#include <assimp/postprocess.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

namespace {

// Faces the drawing can send: triangles and quads whose corners are vertices of the mesh.
bool drawable(const aiMesh& mesh, const aiFace& face) {
    if (face.mNumIndices != 3 && face.mNumIndices != 4) return false;
    for (unsigned c = 0; c < face.mNumIndices; ++c)
        if (face.mIndices[c] >= mesh.mNumVertices) return false;
    return true;
}

bool hasDrawableFace(const aiScene& scene) {
    for (unsigned m = 0; m < scene.mNumMeshes; ++m) {
        const aiMesh* mesh = scene.mMeshes[m];
        if (!mesh || !mesh->mVertices) continue;
        for (unsigned f = 0; f < mesh->mNumFaces; ++f)
            if (drawable(*mesh, mesh->mFaces[f])) return true;
    }
    return false;
}

void emitMesh(const aiScene& scene, const aiMesh& mesh, const float* texU, const float* texV) {
    aiColor4D colour(0, 0, 0, 0);
    if (mesh.mMaterialIndex < scene.mNumMaterials)
        aiGetMaterialColor(scene.mMaterials[mesh.mMaterialIndex], AI_MATKEY_COLOR_DIFFUSE, &colour);
    glColor3f(colour.r, colour.g, colour.b);

    unsigned k = 0;
    auto vertex = [&](unsigned i) {
        if (texU && texV) glTexCoord2f(texU[k % 4], texV[k % 4]);
        if (mesh.mNormals) glNormal3f(mesh.mNormals[i].x, mesh.mNormals[i].y, mesh.mNormals[i].z);
        glVertex3f(mesh.mVertices[i].x, mesh.mVertices[i].y, mesh.mVertices[i].z);
        ++k;
    };
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
        const aiFace& face = mesh.mFaces[f];
        if (!drawable(mesh, face)) continue;
        for (unsigned c = 0; c < face.mNumIndices; ++c) vertex(face.mIndices[c]);
        if (face.mNumIndices == 3) vertex(face.mIndices[2]);
    }
}

}  // namespace

std::unique_ptr<Model> loadModel(const std::string& path) {
    auto model = std::make_unique<Model>();
    model->scene = model->importer.ReadFile(
        path, aiProcess_CalcTangentSpace | aiProcess_JoinIdenticalVertices | aiProcess_SortByPType);
    // A directory, junk or a file cut off before its first face reads "without error" as an
    // empty scene: that is as unreadable as a missing file.
    std::string problem;
    if (!model->scene) {
        problem = model->importer.GetErrorString();
    } else if (!hasDrawableFace(*model->scene)) {
        problem = "no tiene caras de 3 o 4 lados";
        model->importer.FreeScene();
        model->scene = nullptr;
    }
    if (!model->scene) {
        std::replace(problem.begin(), problem.end(), '\n', ' ');  // one line per model
        static std::set<std::string> reported;  // the player model is read again at every restart
        if (reported.insert(path).second)
            std::fprintf(stderr, "No se pudo cargar el modelo %s: %s\n", path.c_str(), problem.c_str());
    }
    return model;
}

void emitModel(const Model& model, const float* texU, const float* texV) {
    if (!model.scene) return;
    glBegin(GL_QUADS);
    for (unsigned m = 0; m < model.scene->mNumMeshes; ++m)
        if (model.scene->mMeshes[m]) emitMesh(*model.scene, *model.scene->mMeshes[m], texU, texV);
    glEnd();
}
