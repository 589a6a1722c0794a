#include "ModelReader.h"

#include <assimp/DefaultIOSystem.h>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "Assets.h"
#include "FileCheck.h"

namespace {

constexpr unsigned kImportSteps =
    aiProcess_JoinIdenticalVertices | aiProcess_Triangulate | aiProcess_GenSmoothNormals | aiProcess_FlipUVs;

// The files the importer opens besides the model itself, such as the material libraries a
// model names, are checked like the model. The importer looks for a library under several
// names and more than once: those missing are its own business, a refusal is said once.
class CheckedFiles : public Assimp::DefaultIOSystem {
public:
    using DefaultIOSystem::Exists;
    using DefaultIOSystem::Open;
    // Asked without opening the file: opening a pipe waits for a writer.
    bool Exists(const char* file) const override {
        std::error_code error;
        return std::filesystem::exists(file, error);
    }
    Assimp::IOStream* Open(const char* file, const char* mode) override {
        if (!Exists(file)) return nullptr;
        if (const std::optional<std::string> refused = whyNotRead(file, assets::kMaxModelBytes)) {
            if (refused_.insert(file).second) std::cerr << "Model file could not be opened: " << *refused << std::endl;
            return nullptr;
        }
        return DefaultIOSystem::Open(file, mode);
    }

private:
    std::set<std::string> refused_;
};

// An importer that opens every file through CheckedFiles.
class CheckedImporter : public Assimp::Importer {
public:
    CheckedImporter() { SetIOHandler(new CheckedFiles); }
};

ModelMesh meshData(const aiMesh& mesh) {
    ModelMesh data;
    data.vertices.reserve(mesh.mNumVertices);
    for (unsigned i = 0; i < mesh.mNumVertices; ++i) {
        ModelVertex v{};
        const aiVector3D& p = mesh.mVertices[i];
        v.position[0] = p.x;
        v.position[1] = p.y;
        v.position[2] = p.z;
        if (mesh.HasNormals()) {
            const aiVector3D& n = mesh.mNormals[i];
            v.normal[0] = n.x;
            v.normal[1] = n.y;
            v.normal[2] = n.z;
        }
        if (mesh.HasTextureCoords(0)) {
            v.uv[0] = mesh.mTextureCoords[0][i].x;
            v.uv[1] = mesh.mTextureCoords[0][i].y;
        }
        data.vertices.push_back(v);
    }
    for (unsigned f = 0; f < mesh.mNumFaces && mesh.mFaces; ++f) {
        const aiFace& face = mesh.mFaces[f];
        for (unsigned k = 0; k < face.mNumIndices && face.mIndices; ++k)
            if (face.mIndices[k] < data.vertices.size()) data.indices.push_back(face.mIndices[k]);
    }
    return data;
}

// Walked with a stack of its own: a file decides how deep the node tree is.
std::vector<ModelMesh> collect(const aiScene& scene) {
    std::vector<ModelMesh> meshes;
    std::vector<const aiNode*> pending{scene.mRootNode};
    while (!pending.empty()) {
        const aiNode* node = pending.back();
        pending.pop_back();
        if (!node) continue;
        for (unsigned m = 0; m < node->mNumMeshes; ++m) {
            const unsigned index = node->mMeshes[m];
            if (index < scene.mNumMeshes && scene.mMeshes[index] && scene.mMeshes[index]->mVertices)
                meshes.push_back(meshData(*scene.mMeshes[index]));
        }
        for (unsigned c = node->mNumChildren; c > 0; --c) pending.push_back(node->mChildren[c - 1]);
    }
    return meshes;
}

std::vector<ModelMesh> meshesOf(const Assimp::Importer& importer, const aiScene* scene, std::ostream& out) {
    if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->mRootNode) {
        out << "ERROR::ASSIMP:: " << importer.GetErrorString() << std::endl;
        return {};
    }
    return collect(*scene);
}

}  // namespace

std::vector<ModelMesh> readModel(const std::string& path, std::ostream& out) {
    if (const std::optional<std::string> refused = whyNotRead(path, assets::kMaxModelBytes)) {
        std::cerr << "Model could not be loaded: " << *refused << std::endl;
        out << "ERROR::ASSIMP:: " << *refused << std::endl;
        return {};
    }
    CheckedImporter importer;
    return meshesOf(importer, importer.ReadFile(path, kImportSteps), out);
}

std::vector<ModelMesh> readModelBytes(const void* data, std::size_t size, std::ostream& out) {
    CheckedImporter importer;
    return meshesOf(importer, importer.ReadFileFromMemory(data, size, kImportSteps, "obj"), out);
}
