#include "ModelImport.h"

#include <assimp/DefaultIOSystem.h>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <iostream>
#include <string>

#include "Assets.h"

namespace {

// The importer's files, each measured before it is opened: a refused one is, to the
// importer, a file that is not there.
class BoundedIOSystem : public Assimp::DefaultIOSystem {
public:
    bool Exists(const char* path) const override { return !refused(path) && DefaultIOSystem::Exists(path); }
    Assimp::IOStream* Open(const char* path, const char* mode) override {
        return refused(path) ? nullptr : DefaultIOSystem::Open(path, mode);
    }

private:
    bool refused(const char* path) const { return refusals_.refuse(path, kModelBound, std::cerr); }
    mutable FileRefusals refusals_;
};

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

ModelMesh importModel(const char* path, std::ostream& errors) {
    Assimp::Importer importer;
    importer.SetIOHandler(new BoundedIOSystem);  // the importer owns it
    const aiScene* scene = importer.ReadFile(path, aiProcess_Triangulate | aiProcess_GenNormals);
    if (!scene) {
        errors << importer.GetErrorString();
        errors.flush();
        return {};
    }
    ModelMesh mesh = convertScene(scene);
    if (mesh.empty()) std::cerr << "Model has no meshes, drawn without it: " << path << std::endl;
    return mesh;
}
