#pragma once
// OBJ models read through Assimp and sent to OpenGL as quads.
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <memory>
#include <string>

struct Model {
    Assimp::Importer importer;     // owns the scene
    const aiScene* scene = nullptr;  // null when the file cannot be read
};

// Reads the model keeping its faces as they are (quads stay quads). A file that cannot be
// read, or that holds no triangle or quad, gives a model without a scene, reported once per
// path on standard error.
std::unique_ptr<Model> loadModel(const std::string& path);

// Sends every mesh inside one GL_QUADS primitive with its diffuse colour and normals;
// with texture tables, the corners of each face get texU/texV[0..3] in turn.
// Triangles are sent as quads with their last corner repeated; other faces are skipped
// so that they cannot shift the corners of the quads after them.
void emitModel(const Model& model, const float* texU = nullptr, const float* texV = nullptr);
