#pragma once
// A model as the game keeps it: one sub-mesh per imported mesh, in the scene's order.
#include <cstdint>
#include <string>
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

// The corners of every triangle in drawing order. A face that is not a triangle or that
// points past its sub-mesh's vertices is left out whole: a damaged file would otherwise
// shift every later triangle.
std::vector<SubMesh::Vertex> triangleCorners(const ModelMesh& mesh);

// The centre of the vertices' bounding box and the farthest vertex from it; radius 0 and
// centre at the origin for a mesh without vertices.
struct Sphere {
    float centre[3] = {0, 0, 0};
    float radius = 0;
};
Sphere boundingSphere(const ModelMesh& mesh);

// What the importer, run in a child process, hands back to the game.
struct ImportAnswer {
    bool imported = false;
    std::string error;                  // the importer's own text when it could not read the model
    std::vector<std::string> refusals;  // lines naming the files it was not let open
    ModelMesh mesh;
};
std::string packAnswer(const ImportAnswer& answer);
// False, with answer left unusable, for bytes that are not one whole answer.
bool unpackAnswer(const std::string& bytes, ImportAnswer& answer);
