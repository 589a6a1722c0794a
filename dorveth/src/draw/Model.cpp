#include "Model.h"

#include <assimp/DefaultIOSystem.h>
#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Assets.h"
#include "ChildProcess.h"
#include "FileCheck.h"

namespace {

// Far longer than any model of the game takes, on a machine busy with other work.
constexpr std::chrono::milliseconds kImportLimit{5000};

// Faces the drawing can send: triangles and quads whose corners are vertices of the mesh.
bool drawable(const aiMesh& mesh, const aiFace& face) {
    if (face.mNumIndices != 3 && face.mNumIndices != 4) return false;
    for (unsigned c = 0; c < face.mNumIndices; ++c)
        if (face.mIndices[c] >= mesh.mNumVertices) return false;
    return true;
}

bool hasVertices(const aiMesh* mesh) { return mesh && mesh->mVertices; }

// The importer's file access, opening only files that pass the file check: a material file
// named by the model is refused as the model itself would be, and nothing else is ever opened,
// not even to see whether it is there.
class BoundedIOSystem : public Assimp::DefaultIOSystem {
public:
    BoundedIOSystem(std::string model, std::vector<std::string>& notes) : model_(std::move(model)), notes_(notes) {}
    bool Exists(const char* file) const override {
        const hexabound::FileCheck check = checked(file);
        if (check.state == hexabound::FileState::Refused) note(check);
        return check.readable();
    }
    Assimp::IOStream* Open(const char* file, const char* mode) override {
        const hexabound::FileCheck check = checked(file);
        if (check.readable()) return DefaultIOSystem::Open(file, mode);
        note(check);
        return nullptr;
    }

private:
    // The importer tries a material file by several spellings of one path ("a/../a/x.mtl",
    // "a//x.mtl"): each is checked, and named, as the one path it is.
    static hexabound::FileCheck checked(const char* file) {
        return hexabound::checkFile(std::filesystem::path(file).lexically_normal().string(), assets::kModelBytes);
    }
    void note(const hexabound::FileCheck& check) const {
        if (noted_.insert(check.why).second) notes_.push_back(check.why + ", named by " + model_);
    }
    std::string model_;
    std::vector<std::string>& notes_;
    mutable std::set<std::string> noted_;
};

MeshCorners cornersOf(const aiScene& scene, const aiMesh& mesh) {
    MeshCorners out{{0, 0, 0}, {}};
    aiColor4D colour(0, 0, 0, 0);
    if (mesh.mMaterialIndex < scene.mNumMaterials && scene.mMaterials[mesh.mMaterialIndex])
        aiGetMaterialColor(scene.mMaterials[mesh.mMaterialIndex], AI_MATKEY_COLOR_DIFFUSE, &colour);
    out.colour[0] = colour.r;
    out.colour[1] = colour.g;
    out.colour[2] = colour.b;
    auto corner = [&](unsigned i) {
        const aiVector3D& p = mesh.mVertices[i];
        ModelCorner c{{p.x, p.y, p.z}, {0, 0, 0}, mesh.mNormals != nullptr};
        if (c.hasNormal) {
            const aiVector3D& n = mesh.mNormals[i];
            c.normal[0] = n.x;
            c.normal[1] = n.y;
            c.normal[2] = n.z;
        }
        out.corners.push_back(c);
    };
    // Triangles get their last corner repeated; other faces are left out so that they cannot
    // shift the corners of the quads after them.
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
        const aiFace& face = mesh.mFaces[f];
        if (!drawable(mesh, face)) continue;
        for (unsigned c = 0; c < face.mNumIndices; ++c) corner(face.mIndices[c]);
        if (face.mNumIndices == 3) corner(face.mIndices[2]);
    }
    return out;
}

// One line per path for the life of the program: every obstacle of a kind names the same
// files. Names and messages can carry bytes of the model file, so the line is kept one line
// and control characters are shown as '?'.
void reportOnce(const std::string& path, std::string line) {
    static std::set<std::string> reported;
    if (!reported.insert(path).second) return;
    for (char& c : line) {
        if (c == '\n') c = ' ';
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

ModelData importModel(const std::string& path) {
    ModelData model;
    const hexabound::FileCheck check = hexabound::checkFile(path, assets::kModelBytes);
    if (!check.readable()) {
        model.problem = check.why;
        return model;
    }
    Assimp::Importer importer;
    importer.SetIOHandler(new BoundedIOSystem(path, model.notes));  // the importer owns it
    const aiScene* scene =
        importer.ReadFile(path, aiProcess_CalcTangentSpace | aiProcess_JoinIdenticalVertices | aiProcess_SortByPType);
    if (!scene) {
        model.problem = "No se pudo cargar el modelo " + path + ": " + importer.GetErrorString();
        return model;
    }
    for (unsigned m = 0; m < scene->mNumMeshes; ++m)
        if (hasVertices(scene->mMeshes[m])) model.meshes.push_back(cornersOf(*scene, *scene->mMeshes[m]));
    // Junk or a file cut off before its first face reads "without error" as an empty scene:
    // that is as unreadable as a missing file.
    for (const MeshCorners& mesh : model.meshes)
        if (!mesh.corners.empty()) model.readable = true;
    if (!model.readable) {
        model.meshes.clear();
        model.problem = "No se pudo cargar el modelo " + path + ": no tiene caras de 3 o 4 lados";
    }
    return model;
}

ModelData loadModel(const std::string& path) {
    ModelData model;
    const hexabound::FileCheck check = hexabound::checkFile(path, assets::kModelBytes);
    if (!check.readable()) {
        model.problem = check.why;
    } else {
        const hexabound::ChildOutcome answer = hexabound::runInChild(
            [&](std::string& out) {
                // What the importer or a sanitizer would say of its own fault is the child's
                // business: the game says it in one line.
                const int quiet = ::open("/dev/null", O_WRONLY);
                if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
                out = encodeModel(importModel(path));
                return true;
            },
            kImportLimit, kMaxModelAnswerBytes);
        if (!answer.ok) model.problem = "No se pudo cargar el modelo " + path + ": the importer " + answer.why;
        else if (!decodeModel(answer.bytes, model))
            model.problem = "No se pudo cargar el modelo " + path + ": the importer's answer is cut short";
    }
    for (const std::string& note : model.notes) reportOnce(note.substr(0, note.find(", named by ")), note);
    if (!model.readable) reportOnce(path, model.problem);
    return model;
}
