#pragma once
// A model as the drawing sends it, and the bytes it travels in from the child process that
// runs the importer: nothing of the importer's own reaches the game.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ModelCorner {
    float position[3];
    float normal[3];
    std::uint8_t hasNormal;  // 0 when the mesh has no normals; a byte, so that any bytes decode to a value
};
// One mesh: its diffuse colour (black without one) and its corners, four a face.
struct MeshCorners {
    float colour[3];
    std::vector<ModelCorner> corners;
};

struct ModelData {
    bool readable = false;
    std::string problem;             // why not, when not readable
    std::vector<std::string> notes;  // lines about the files the import refused, each naming its file
    std::vector<MeshCorners> meshes;
};

// Far more than a model within its size bound can make: every face line of the file giving
// four corners.
constexpr std::size_t kMaxModelAnswerBytes = std::size_t{256} << 20;

std::string encodeModel(const ModelData& model);
// False, with out left empty, when the bytes are not a whole model as encodeModel writes one.
bool decodeModel(const std::string& bytes, ModelData& out);
