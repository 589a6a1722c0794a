#include "Model.h"

#include <assimp/DefaultIOSystem.h>
#include <assimp/material.h>
#include <assimp/postprocess.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "FileCheck.h"

namespace {

// Faces the drawing can send: triangles and quads whose corners are vertices of the mesh.
bool drawable(const aiMesh& mesh, const aiFace& face) {
    if (face.mNumIndices != 3 && face.mNumIndices != 4) return false;
    for (unsigned c = 0; c < face.mNumIndices; ++c)
        if (face.mIndices[c] >= mesh.mNumVertices) return false;
    return true;
}

bool hasVertices(const aiMesh* mesh) { return mesh && mesh->mVertices; }

bool hasDrawableFace(const aiScene& scene) {
    for (unsigned m = 0; m < scene.mNumMeshes; ++m) {
        const aiMesh* mesh = scene.mMeshes[m];
        if (!hasVertices(mesh)) continue;
        for (unsigned f = 0; f < mesh->mNumFaces; ++f)
            if (drawable(*mesh, mesh->mFaces[f])) return true;
    }
    return false;
}

// One line per path for the life of the program: the player model is read again at every
// restart, and every obstacle names the same files. Names and messages can carry bytes of
// the model file, so the line is kept one line and control characters are shown as '?'.
void reportOnce(const std::string& path, std::string line) {
    static std::set<std::string> reported;
    if (!reported.insert(path).second) return;
    for (char& c : line) {
        if (c == '\n') c = ' ';
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

// The importer's file access, opening only files that pass the size check: a material file
// named by the model is refused as the model itself would be.
class BoundedIOSystem : public Assimp::DefaultIOSystem {
public:
    explicit BoundedIOSystem(std::string model) : model_(std::move(model)) {}
    Assimp::IOStream* Open(const char* file, const char* mode) override {
        const std::string problem = files::whyNotReadable(file, files::kModelBytes);
        if (problem.empty()) return DefaultIOSystem::Open(file, mode);
        reportOnce(file, "No se pudo leer el archivo " + std::string(file) + " del modelo " + model_ + ": " + problem);
        return nullptr;
    }

private:
    std::string model_;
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
        ModelCorner c{mesh.mVertices[i], aiVector3D(), mesh.mNormals != nullptr};
        if (c.hasNormal) c.normal = mesh.mNormals[i];
        out.corners.push_back(c);
    };
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
        const aiFace& face = mesh.mFaces[f];
        if (!drawable(mesh, face)) continue;
        for (unsigned c = 0; c < face.mNumIndices; ++c) corner(face.mIndices[c]);
        if (face.mNumIndices == 3) corner(face.mIndices[2]);
    }
    return out;
}

}  // namespace

std::unique_ptr<Model> loadModel(const std::string& path) {
    auto model = std::make_unique<Model>();
    std::string problem = files::whyNotReadable(path, files::kModelBytes);
    if (problem.empty()) {
        model->importer.SetIOHandler(new BoundedIOSystem(path));  // the importer owns it
        model->scene = model->importer.ReadFile(
            path, aiProcess_CalcTangentSpace | aiProcess_JoinIdenticalVertices | aiProcess_SortByPType);
        // Junk or a file cut off before its first face reads "without error" as an empty
        // scene: that is as unreadable as a missing file.
        if (!model->scene) {
            problem = model->importer.GetErrorString();
        } else if (!hasDrawableFace(*model->scene)) {
            problem = "no tiene caras de 3 o 4 lados";
            model->importer.FreeScene();
            model->scene = nullptr;
        }
    }
    if (!model->scene) {
        reportOnce(path, "No se pudo cargar el modelo " + path + ": " + problem);
    }
    return model;
}

std::vector<MeshCorners> quadCorners(const Model& model) {
    std::vector<MeshCorners> meshes;
    if (!model.scene) return meshes;
    for (unsigned m = 0; m < model.scene->mNumMeshes; ++m)
        if (hasVertices(model.scene->mMeshes[m])) meshes.push_back(cornersOf(*model.scene, *model.scene->mMeshes[m]));
    return meshes;
}
