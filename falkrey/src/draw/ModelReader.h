#pragma once
// The decorative model read through Assimp into plain meshes, with no GL: the game compiles
// them into a display list.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

struct ModelVertex {
    float position[3], normal[3], uv[2];  // normal and uv are 0 where the mesh has none
};

struct ModelMesh {
    std::vector<ModelVertex> vertices;
    std::vector<unsigned> indices;  // one per face corner, faces in order; each names a vertex
};

// The meshes of the model file, depth first, each node's meshes before its children's. A file
// that is not to be read (see whyNotRead) gives one line on standard error; so does each other
// file the import would open, a material library, which is then left out. A model refused or
// not imported gives "ERROR::ASSIMP:: " and why on out, and no meshes.
std::vector<ModelMesh> readModel(const std::string& path, std::ostream& out);

// The same import of bytes in memory, which Assimp takes as a file named "*.obj".
std::vector<ModelMesh> readModelBytes(const void* data, std::size_t size, std::ostream& out);
