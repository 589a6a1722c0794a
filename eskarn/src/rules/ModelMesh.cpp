/*
 * Flattens an imported model for drawing, measures it, and carries it between the importer's
 * process and the game as bytes. packAnswer and unpackAnswer must agree on the order of the
 * fields, as the bytes carry no names for them. Faces travel as one list of sizes and one list of
 * joined indices, and are cut apart again on arrival. Index values are not checked on arrival;
 * triangleCorners does that when it collects the corners.
 */
#include "ModelMesh.h"

#include <algorithm>
#include <cmath>

#include "ByteStream.h"

std::vector<SubMesh::Vertex> triangleCorners(const ModelMesh& mesh) {
    std::vector<SubMesh::Vertex> corners;
    for (const SubMesh& sub : mesh)
        for (const auto& face : sub.faces) {
            if (face.size() != 3) continue;
            // One bad index drops the whole face, which keeps the corner count a multiple of three
            // and later triangles aligned.
            if (!std::all_of(face.begin(), face.end(), [&](uint32_t i) { return i < sub.vertices.size(); })) continue;
            for (uint32_t i : face) corners.push_back(sub.vertices[i]);
        }
    return corners;
}

Sphere boundingSphere(const ModelMesh& mesh) {
    Sphere s;
    // The bounds start inside out, so the first vertex replaces both of them on every axis.
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    for (const SubMesh& sub : mesh)
        for (const SubMesh::Vertex& v : sub.vertices)
            for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], v.position[i]), hi[i] = std::max(hi[i], v.position[i]);
    // The bounds are still inside out only when no vertex was seen; the default sphere is returned
    // then.
    if (lo[0] > hi[0]) return s;
    for (int i = 0; i < 3; ++i) s.centre[i] = (lo[i] + hi[i]) / 2;
    for (const SubMesh& sub : mesh)
        for (const SubMesh::Vertex& v : sub.vertices) {
            // The radius needs a second pass, because the centre is known only after every vertex
            // has widened the box. It is the distance to the farthest vertex, so it can be smaller
            // than half the box's diagonal.
            const float dx = v.position[0] - s.centre[0], dy = v.position[1] - s.centre[1],
                        dz = v.position[2] - s.centre[2];
            s.radius = std::max(s.radius, std::sqrt(dx * dx + dy * dy + dz * dz));
        }
    return s;
}

namespace {

constexpr std::size_t kMaxTextBytes = 1 << 16;
constexpr std::size_t kMaxRefusals = 64;
constexpr std::size_t kMaxSubMeshes = 1 << 16;

}  // namespace

std::string packAnswer(const ImportAnswer& answer) {
    hexabound::ByteWriter out;
    out.put<std::uint8_t>(answer.imported);
    out.putString(answer.error);
    out.put<std::uint64_t>(answer.refusals.size());
    for (const std::string& line : answer.refusals) out.putString(line);
    out.put<std::uint64_t>(answer.mesh.size());
    for (const SubMesh& sub : answer.mesh) {
        out.putVector(sub.vertices);
        // A triangle 0 1 2 and a quad 0 2 3 4 become sizes 3, 4 and indices 0 1 2 0 2 3 4.
        std::vector<uint32_t> sizes, indices;
        for (const auto& face : sub.faces) {
            sizes.push_back(uint32_t(face.size()));
            indices.insert(indices.end(), face.begin(), face.end());
        }
        out.putVector(sizes);
        out.putVector(indices);
    }
    return std::move(out.bytes());
}

bool unpackAnswer(const std::string& bytes, ImportAnswer& answer) {
    hexabound::ByteReader in(bytes);
    answer = ImportAnswer{};
    std::uint8_t imported = 0;
    std::uint64_t refusals = 0, subMeshes = 0;
    // The count is checked before the resize below, so damaged bytes cannot ask for a huge list.
    // The flag must be exactly 0 or 1.
    if (!in.get(imported) || imported > 1 || !in.getString(answer.error, kMaxTextBytes) || !in.get(refusals) ||
        refusals > kMaxRefusals)
        return false;
    answer.imported = imported == 1;
    answer.refusals.resize(refusals);
    for (std::string& line : answer.refusals)
        if (!in.getString(line, kMaxTextBytes)) return false;
    if (!in.get(subMeshes) || subMeshes > kMaxSubMeshes) return false;
    for (std::uint64_t m = 0; m < subMeshes; ++m) {
        SubMesh sub;
        std::vector<uint32_t> sizes, indices;
        // No list inside the message can be longer than the message itself, so its size serves as
        // the limit.
        if (!in.getVector(sub.vertices, bytes.size()) || !in.getVector(sizes, bytes.size()) ||
            !in.getVector(indices, bytes.size()))
            return false;
        std::size_t at = 0;
        for (uint32_t size : sizes) {
            // Since at never exceeds indices.size(), the subtraction cannot wrap, whereas at +
            // size could on a narrow size type. Sizes 3, 4 over 7 indices cut [0, 3) and [3, 7).
            if (size > indices.size() - at) return false;
            sub.faces.emplace_back(indices.begin() + long(at), indices.begin() + long(at + size));
            at += size;
        }
        // Indices left over after the last face mean that the two lists do not belong together.
        if (at != indices.size()) return false;
        answer.mesh.push_back(std::move(sub));
    }
    // Bytes after the last sub-mesh also make the answer invalid.
    return in.atEnd();
}
