#pragma once
// Reading a Wavefront OBJ model with its MTL materials (the small subset the scenery
// models use), and the drawing commands that compile it.
#include <array>
#include <istream>
#include <string>
#include <vector>

#include "Assets.h"
#include "TextureLoader.h"
#include "ViewVolume.h"

struct ObjFace {
    int normalIndex = -1;  // the last corner's; stored, not used
    bool four = false;
    int corners[4] = {0, 0, 0, 0};         // 1-based vertex indices
    int textureIndices[4] = {0, 0, 0, 0};  // 1-based, 0 when the face has none
    bool hasTextureIndices = false;
    int material = 0;
};

struct ObjMaterial {
    std::string name;
    float alpha = 0;
    float shininess = 0;
    float opticalDensity = 0;
    float diffuse[3] = {0, 0, 0};
    float ambient[3] = {0, 0, 0};
    float specular[3] = {0, 0, 0};
    int illumination = 0;
    int texture = -1;  // texture name, -1 when the material has no image
};

struct ObjModel {
    std::vector<std::string> lines;
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::array<float, 3>> normals;
    std::vector<std::array<float, 2>> textureCoordinates;  // stored as (u, 1 - v)
    std::vector<ObjFace> faces;
    std::vector<ObjMaterial> materials;
    bool hasMaterials = false;
    bool hasNormals = false;
    bool hasTextureCoordinates = false;
};

// Reads the OBJ file at path (and the MTL file it names, from materialDir) into model.
// A file that cannot be opened, is not a regular file or holds more than kMaxModelFileBytes
// gives false, a message on standard output and an empty model; such a file, and one read that
// cannot draw as it means (no face, a face or material it does not hold), is named on standard
// error. Material images are loaded from materialDir as they are read.
bool readObjModel(const std::string& path, const TextureLoader& load, ObjModel& model,
                  const std::string& materialDir = assets::kObjectsDir);
// The same from a stream holding the OBJ text; false only when its MTL file cannot be opened.
bool readObjModel(std::istream& in, const TextureLoader& load, ObjModel& model, const std::string& materialDir);
// Appends the materials of an MTL file; false when it cannot be opened (as readObjModel).
bool readMaterials(const std::string& path, const TextureLoader& load, const std::string& materialDir,
                   std::vector<ObjMaterial>& materials);
// The same from a stream holding the MTL text.
void readMaterials(std::istream& in, const TextureLoader& load, const std::string& materialDir,
                   std::vector<ObjMaterial>& materials);

// What compiling a model sends, in order. A face with an index outside the lists read
// is left out; the rest of the model is kept.
struct ModelCommand {
    enum Kind { UseMaterial, BeginQuads, BeginTriangles, TexCoord, Vertex, End } kind;
    int material = -1;       // UseMaterial
    float v[3] = {0, 0, 0};  // TexCoord (two) and Vertex (three)
};
std::vector<ModelCommand> compileModel(const ObjModel& model);

// The box around every vertex the commands send (all zero when they send none).
Box commandBounds(const std::vector<ModelCommand>& commands);
// The commands that leave the current material, texture and texture coordinate as the
// whole command list leaves them, without drawing: its last UseMaterial and TexCoord.
std::vector<ModelCommand> leftStateOf(const std::vector<ModelCommand>& commands);
