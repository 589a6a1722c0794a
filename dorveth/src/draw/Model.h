#pragma once
// OBJ models read through Assimp, and the corners their drawing sends. Nothing here draws,
// so the import and the walk over the scene can be exercised without a window.
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <memory>
#include <string>
#include <vector>

struct Model {
    Assimp::Importer importer;       // owns the scene
    const aiScene* scene = nullptr;  // null when the file cannot be read
};

// Reads the model keeping its faces as they are (quads stay quads). Every file the import
// opens, the model and the material files it names, must pass the size check first. A model
// that cannot be read, or that holds no triangle or quad, gives a model without a scene;
// every file refused and every model without a scene is reported once per path on
// standard error.
std::unique_ptr<Model> loadModel(const std::string& path);

struct ModelCorner {
    aiVector3D position;
    aiVector3D normal;
    bool hasNormal;  // false when the mesh has no normals
};
// One mesh as the drawing sends it: its diffuse colour (black without one) and its corners,
// four a face. Triangles get their last corner repeated; other faces are left out so that
// they cannot shift the corners of the quads after them.
struct MeshCorners {
    float colour[3];
    std::vector<ModelCorner> corners;
};
std::vector<MeshCorners> quadCorners(const Model& model);
