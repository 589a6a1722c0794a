#include "ModelReader.h"

#include <assimp/DefaultIOSystem.h>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>

#include "Assets.h"
#include "ChildProcess.h"
#include "FileCheck.h"

namespace {

// The generated model imports in a few milliseconds; an import still running after this is
// taken for one that hangs.
constexpr std::chrono::milliseconds kImportLimit{5000};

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
    explicit CheckedFiles(std::ostream& log) : log_(log) {}
    bool Exists(const char* file) const override {
        std::error_code error;
        return std::filesystem::exists(file, error);
    }
    Assimp::IOStream* Open(const char* file, const char* mode) override {
        if (!Exists(file)) return nullptr;
        const hexabound::FileCheck check = hexabound::checkFile(file, assets::kMaxModelBytes);
        if (!check.readable()) {
            if (refused_.insert(file).second) log_ << "Model file could not be opened: " << check.why << std::endl;
            return nullptr;
        }
        return DefaultIOSystem::Open(file, mode);
    }

private:
    std::ostream& log_;
    std::set<std::string> refused_;
};

// An importer that opens every file through CheckedFiles.
class CheckedImporter : public Assimp::Importer {
public:
    explicit CheckedImporter(std::ostream& log) { SetIOHandler(new CheckedFiles(log)); }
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

void reportUnread(const std::string& why, std::ostream& out) {
    std::cerr << "Model could not be loaded: " << why << std::endl;
    out << "ERROR::ASSIMP:: " << why << std::endl;
}

}  // namespace

ModelImport importModel(const std::string& path) {
    ModelImport import;
    std::ostringstream log;
    CheckedImporter importer(log);
    const aiScene* scene = importer.ReadFile(path, kImportSteps);
    import.imported = scene && !(scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) && scene->mRootNode;
    if (import.imported) import.meshes = collect(*scene);
    else import.error = importer.GetErrorString();
    import.log = log.str();
    return import;
}

std::vector<ModelMesh> readModel(const std::string& path, std::ostream& out) {
    const hexabound::FileCheck check = hexabound::checkFile(path, assets::kMaxModelBytes);
    if (!check.readable()) {
        reportUnread(check.why, out);
        return {};
    }
    const hexabound::ChildOutcome child = hexabound::runInChild(
        [&](std::string& answer) {
            answer = encodeImport(importModel(path));
            return true;
        },
        kImportLimit, kMaxImportBytes);
    if (!child.ok) {
        reportUnread(path + ": the import " + child.why, out);
        return {};
    }
    ModelImport import;
    if (!decodeImport(child.bytes, import)) {
        reportUnread(path + ": the import answered what cannot be read", out);
        return {};
    }
    std::cerr << import.log << std::flush;
    if (!import.imported) {
        std::cerr << "Model could not be loaded: " << path << ": " << import.error << std::endl;
        out << "ERROR::ASSIMP:: " << import.error << std::endl;
        return {};
    }
    return std::move(import.meshes);
}
