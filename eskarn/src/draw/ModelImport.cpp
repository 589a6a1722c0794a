#include "ModelImport.h"

#include <assimp/DefaultIOSystem.h>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <chrono>
#include <ostream>
#include <sstream>

#include "Assets.h"
#include "ByteStream.h"
#include "ChildProcess.h"
#include "FileCheck.h"
#include "FileRefusals.h"

namespace {

// Long enough for the largest model the bound lets in, under the sanitizers on a busy machine.
constexpr std::chrono::milliseconds kImportLimit{5000};
// The mesh of a model at its bound comes to well under this.
constexpr std::size_t kMaxAnswerBytes = std::size_t(512) << 20;

// The importer's files, each looked at before it is opened: a refused one is, to the importer,
// a file that is not there.
class CheckedIOSystem : public Assimp::DefaultIOSystem {
public:
    explicit CheckedIOSystem(std::ostream& refusals) : refusals_(refusals) {}
    bool Exists(const char* path) const override { return mayOpen(path) && DefaultIOSystem::Exists(path); }
    Assimp::IOStream* Open(const char* path, const char* mode) override {
        return mayOpen(path) ? DefaultIOSystem::Open(path, mode) : nullptr;
    }

private:
    bool mayOpen(const char* path) const {
        const hexabound::FileCheck check = hexabound::checkFile(path, kModelMaxBytes);
        // A missing file is the importer's to report.
        if (check.state == hexabound::FileState::Missing) return false;
        if (!check.readable()) told_.tellOnce(check.why, refusals_);
        return check.readable();
    }
    std::ostream& refusals_;
    mutable FileRefusals told_;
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

ImportAnswer importHere(const std::string& path) {
    ImportAnswer answer;
    std::ostringstream refusals;
    {
        Assimp::Importer importer;
        importer.SetIOHandler(new CheckedIOSystem(refusals));  // the importer owns it
        const aiScene* scene = importer.ReadFile(path, aiProcess_Triangulate | aiProcess_GenNormals);
        answer.imported = scene != nullptr;
        if (scene) answer.mesh = convertScene(scene);
        else answer.error = importer.GetErrorString();
    }
    std::istringstream lines(refusals.str());
    for (std::string line; std::getline(lines, line);) answer.refusals.push_back(line);
    return answer;
}

namespace {

// The model's mesh from the importer's answer, each line the answer calls for said.
ModelMesh takeAnswer(const std::string& path, const hexabound::FileCheck& check, ImportAnswer& answer,
                     std::ostream& out, std::ostream& err) {
    for (const std::string& line : answer.refusals) err << line << std::endl;
    if (!answer.imported) {
        out << answer.error;
        out.flush();
        err << (check.readable() ? path + ": not a model the importer can read; drawn without it" : check.why)
            << std::endl;
        return {};
    }
    if (answer.mesh.empty()) err << path << ": the model has no meshes; drawn without it" << std::endl;
    return std::move(answer.mesh);
}

// One child for one file: only a file the importer fails on is lost.
ModelMesh importAlone(const std::string& path, const hexabound::FileCheck& check, std::ostream& out,
                      std::ostream& err) {
    const hexabound::ChildOutcome outcome = hexabound::runInChild(
        [&](std::string& bytes) {
            bytes = packAnswer(importHere(path));
            return true;
        },
        kImportLimit, kMaxAnswerBytes);
    ImportAnswer answer;
    if (!outcome.ok || !unpackAnswer(outcome.bytes, answer)) {
        err << path << ": the importer " << (outcome.ok ? "answered garbled bytes" : outcome.why)
            << " on it; drawn without it" << std::endl;
        return {};
    }
    return takeAnswer(path, check, answer, out, err);
}

}  // namespace

std::vector<ModelMesh> importModels(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err) {
    std::vector<ModelMesh> meshes(paths.size());
    std::vector<hexabound::FileCheck> checks;
    std::vector<std::size_t> imported;  // the files handed to the importer
    for (std::size_t i = 0; i < paths.size(); ++i) {
        checks.push_back(hexabound::checkFile(paths[i], kModelMaxBytes));
        if (checks[i].state == hexabound::FileState::Refused)
            err << checks[i].why << std::endl;  // never handed to the importer: a pipe would hold it for ever
        else imported.push_back(i);
    }
    if (imported.empty()) return meshes;
    // All in one child first: the first import of a child costs most of its time.
    const hexabound::ChildOutcome together = hexabound::runInChild(
        [&](std::string& bytes) {
            hexabound::ByteWriter answers;
            for (std::size_t i : imported) answers.putString(packAnswer(importHere(paths[i])));
            bytes = std::move(answers.bytes());
            return true;
        },
        kImportLimit, kMaxAnswerBytes);
    std::vector<ImportAnswer> answers(imported.size());
    bool whole = together.ok;
    hexabound::ByteReader in(together.bytes);
    for (ImportAnswer& answer : answers) {
        std::string bytes;
        whole = whole && in.getString(bytes, kMaxAnswerBytes) && unpackAnswer(bytes, answer);
    }
    whole = whole && in.atEnd();
    for (std::size_t k = 0; k < imported.size(); ++k) {
        const std::size_t i = imported[k];
        meshes[i] =
            whole ? takeAnswer(paths[i], checks[i], answers[k], out, err) : importAlone(paths[i], checks[i], out, err);
    }
    return meshes;
}
