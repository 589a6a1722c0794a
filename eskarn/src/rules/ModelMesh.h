#pragma once
// A model as the game keeps it: one sub-mesh per imported mesh, in the scene's order.
#include <cstdint>
#include <vector>

struct SubMesh {
    struct Vertex {
        float position[3];
        float normal[3];
    };
    std::vector<Vertex> vertices;
    std::vector<std::vector<uint32_t>> faces;  // vertex indices
};

// Empty when the model could not be read: it draws nothing.
using ModelMesh = std::vector<SubMesh>;
