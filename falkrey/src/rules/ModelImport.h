#pragma once
// What an import of the decorative model comes to, in plain values: the meshes the game compiles
// into a display list, or the importer's error. The import runs in a child process, which hands
// this back as bytes.
#include <cstddef>
#include <string>
#include <vector>

struct ModelVertex {
    float position[3], normal[3], uv[2];  // normal and uv are 0 where the mesh has none
};

struct ModelMesh {
    std::vector<ModelVertex> vertices;
    std::vector<unsigned> indices;  // one per face corner, faces in order; each names a vertex
};

struct ModelImport {
    bool imported = false;
    std::vector<ModelMesh> meshes;
    std::string error;  // the importer's, when it did not import
    std::string log;    // what it said of the other files it would open: lines, each ended
};

std::string encodeImport(const ModelImport& import);

// False, and import left empty, when the bytes are not one whole answer, a length passes what
// the bytes hold or its bound, or an index names no vertex of its mesh.
bool decodeImport(const std::string& bytes, ModelImport& import);

// The lengths decodeImport takes: the error and the log, and the answer as a whole.
constexpr std::size_t kMaxImportTextBytes = std::size_t(1) << 20;
constexpr std::size_t kMaxImportBytes = std::size_t(256) << 20;
