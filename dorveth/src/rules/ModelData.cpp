#include "ModelData.h"

#include <cstdint>

#include "ByteStream.h"

namespace {
// Bounds on what a well-formed answer holds; each count is also held to the bytes that are left.
constexpr std::size_t kMaxNotes = 64;
constexpr std::size_t kMaxLine = 4096;
constexpr std::size_t kMaxMeshes = 1 << 16;
constexpr std::size_t kMaxCorners = kMaxModelAnswerBytes / sizeof(ModelCorner);
}  // namespace

std::string encodeModel(const ModelData& model) {
    hexabound::ByteWriter w;
    w.put<std::uint8_t>(model.readable ? 1 : 0);
    w.putString(model.problem);
    w.put<std::uint64_t>(model.notes.size());
    for (const std::string& note : model.notes) w.putString(note);
    w.put<std::uint64_t>(model.meshes.size());
    for (const MeshCorners& mesh : model.meshes) {
        for (float c : mesh.colour) w.put(c);
        w.putVector(mesh.corners);
    }
    return std::move(w.bytes());
}

bool decodeModel(const std::string& bytes, ModelData& out) {
    out = ModelData();
    ModelData m;
    hexabound::ByteReader r(bytes);
    std::uint8_t readable = 0;
    std::uint64_t notes = 0, meshes = 0;
    if (!r.get(readable) || readable > 1 || !r.getString(m.problem, kMaxLine) || !r.get(notes) || notes > kMaxNotes)
        return false;
    m.readable = readable == 1;
    m.notes.resize(static_cast<std::size_t>(notes));
    for (std::string& note : m.notes)
        if (!r.getString(note, kMaxLine)) return false;
    if (!r.get(meshes) || meshes > kMaxMeshes) return false;
    for (std::uint64_t i = 0; i < meshes; ++i) {
        MeshCorners mesh{};
        for (float& c : mesh.colour)
            if (!r.get(c)) return false;
        if (!r.getVector(mesh.corners, kMaxCorners)) return false;
        m.meshes.push_back(std::move(mesh));
    }
    if (!r.atEnd()) return false;
    out = std::move(m);
    return true;
}
