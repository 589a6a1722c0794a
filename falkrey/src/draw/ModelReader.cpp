#include "ModelReader.h"

#include <assimp/DefaultIOSystem.h>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>

#include "Assets.h"
#include "ByteStream.h"
#include "ChildProcess.h"
#include "FileCheck.h"

namespace {

// The generated model imports in a few milliseconds; an import still running after this is
// taken for one that hangs.
constexpr std::chrono::milliseconds kImportLimit{5000};
// The most a child may answer: far more than the meshes of a model within its file bound.
constexpr std::size_t kMaxAnswerBytes = std::size_t(256) << 20;
constexpr std::size_t kMaxLogBytes = 1 << 20;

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

// The child's answer: what it said on its log, then the meshes or the importer's error.
std::string encode(bool imported, const std::vector<ModelMesh>& meshes, const std::string& error,
                   const std::string& log) {
    hexabound::ByteWriter w;
    w.putString(log);
    w.put<std::uint8_t>(imported);
    if (!imported) {
        w.putString(error);
        return std::move(w.bytes());
    }
    w.put<std::uint64_t>(meshes.size());
    for (const ModelMesh& m : meshes) {
        w.putVector(m.vertices);
        w.putVector(m.indices);
    }
    return std::move(w.bytes());
}

// False when the answer does not read as one; every count is bounded by the bytes there are.
bool decode(const std::string& answer, bool& imported, std::vector<ModelMesh>& meshes, std::string& error,
            std::string& log) {
    hexabound::ByteReader r(answer);
    std::uint8_t flag = 0;
    if (!r.getString(log, kMaxLogBytes) || !r.get(flag)) return false;
    imported = flag != 0;
    if (!imported) return r.getString(error, kMaxLogBytes) && r.atEnd();
    std::uint64_t count = 0;
    if (!r.get(count) || count > answer.size()) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        ModelMesh m;
        if (!r.getVector(m.vertices, kMaxAnswerBytes) || !r.getVector(m.indices, kMaxAnswerBytes)) return false;
        for (unsigned index : m.indices)
            if (index >= m.vertices.size()) return false;
        meshes.push_back(std::move(m));
    }
    return r.atEnd();
}

// A crash in the importer ends the child by its signal, even where a sanitizer's handler would
// otherwise report it as one of ours.
void dieOnCrashSignals() {
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(sig, SIG_DFL);
}

void reportUnread(const std::string& why, std::ostream& out) {
    std::cerr << "Model could not be loaded: " << why << std::endl;
    out << "ERROR::ASSIMP:: " << why << std::endl;
}

}  // namespace

bool importModel(const std::string& path, std::vector<ModelMesh>& meshes, std::string& error, std::ostream& log) {
    CheckedImporter importer(log);
    const aiScene* scene = importer.ReadFile(path, kImportSteps);
    if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->mRootNode) {
        error = importer.GetErrorString();
        return false;
    }
    meshes = collect(*scene);
    return true;
}

std::vector<ModelMesh> readModel(const std::string& path, std::ostream& out) {
    const hexabound::FileCheck check = hexabound::checkFile(path, assets::kMaxModelBytes);
    if (!check.readable()) {
        reportUnread(check.why, out);
        return {};
    }
    const hexabound::ChildOutcome child = hexabound::runInChild(
        [&](std::string& answer) {
            dieOnCrashSignals();
            std::vector<ModelMesh> meshes;
            std::string error;
            std::ostringstream log;
            const bool imported = importModel(path, meshes, error, log);
            answer = encode(imported, meshes, error, log.str());
            return true;
        },
        kImportLimit, kMaxAnswerBytes);
    bool imported = false;
    std::vector<ModelMesh> meshes;
    std::string error, log;
    if (!child.ok) {
        reportUnread(path + ": the import " + child.why, out);
        return {};
    }
    if (!decode(child.bytes, imported, meshes, error, log)) {
        reportUnread(path + ": the import answered what cannot be read", out);
        return {};
    }
    std::cerr << log << std::flush;
    if (!imported) {
        std::cerr << "Model could not be loaded: " << path << ": " << error << std::endl;
        out << "ERROR::ASSIMP:: " << error << std::endl;
        return {};
    }
    return meshes;
}
