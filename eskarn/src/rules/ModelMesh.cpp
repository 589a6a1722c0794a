/*
 * Flattens a model into a plain list of triangle corners and measures a sphere that encloses its
 * vertices. The sphere counts vertices that no face uses.
 */
#include "ModelMesh.h"

#include <algorithm>
#include <cmath>

std::vector<SubMesh::Vertex> triangleCorners(const ModelMesh& mesh) {
    std::vector<SubMesh::Vertex> corners;
    for (const SubMesh& sub : mesh)
        for (const auto& face : sub.faces) {
            if (face.size() != 3) continue;
            // The indices are checked before any corner is added, so a bad face leaves no partial
            // triangle behind.
            if (!std::all_of(face.begin(), face.end(), [&](uint32_t i) { return i < sub.vertices.size(); })) continue;
            for (uint32_t i : face) corners.push_back(sub.vertices[i]);
        }
    return corners;
}

Sphere boundingSphere(const ModelMesh& mesh) {
    Sphere s;
    // The limits start inverted. Without a vertex they stay so, and the lo > hi test below returns
    // the zero sphere.
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    for (const SubMesh& sub : mesh)
        for (const SubMesh::Vertex& v : sub.vertices)
            for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], v.position[i]), hi[i] = std::max(hi[i], v.position[i]);
    if (lo[0] > hi[0]) return s;
    for (int i = 0; i < 3; ++i) s.centre[i] = (lo[i] + hi[i]) / 2;
    for (const SubMesh& sub : mesh)
        for (const SubMesh::Vertex& v : sub.vertices) {
            const float dx = v.position[0] - s.centre[0], dy = v.position[1] - s.centre[1],
                        dz = v.position[2] - s.centre[2];
            s.radius = std::max(s.radius, std::sqrt(dx * dx + dy * dy + dz * dz));
        }
    return s;
}
