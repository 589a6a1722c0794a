#include "Models.h"

#include <tiny_obj_loader.h>

#include <cstdio>

namespace {

// One line: the loader's own texts already end with a newline.
void report(FILE* stream, std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    if (!text.empty()) std::fprintf(stream, "%s\n", text.c_str());
}

}  // namespace

std::optional<ObjModel> readObjModel(const std::string& path) {
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warn, err;
    const bool ok = tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, path.c_str(), nullptr, true);
    report(stdout, warn);
    std::fflush(stdout);
    report(stderr, err);
    if (!ok) return std::nullopt;
    if (shapes.empty() || shapes.front().mesh.indices.empty()) {
        std::fprintf(stderr, "%s: no faces to draw\n", path.c_str());
        return std::nullopt;
    }
    ObjModel m;
    const tinyobj::shape_t& shape = shapes.front();
    m.name = shape.name;
    for (const tinyobj::index_t& i : shape.mesh.indices) m.corners.push_back({i.vertex_index, i.normal_index, i.texcoord_index});
    for (unsigned char n : shape.mesh.num_face_vertices) m.faceCorners.push_back(n);
    m.vertices.assign(attrib.vertices.begin(), attrib.vertices.end());
    m.normals.assign(attrib.normals.begin(), attrib.normals.end());
    m.texcoords.assign(attrib.texcoords.begin(), attrib.texcoords.end());
    return m;
}
