#include "ModelImport.h"

#include <cstdint>
#include <utility>

#include "ByteStream.h"

std::string encodeImport(const ModelImport& import) {
    hexabound::ByteWriter w;
    w.putString(import.log);
    w.put<std::uint8_t>(import.imported);
    if (!import.imported) {
        w.putString(import.error);
        return std::move(w.bytes());
    }
    w.put<std::uint64_t>(import.meshes.size());
    for (const ModelMesh& m : import.meshes) {
        w.putVector(m.vertices);
        w.putVector(m.indices);
    }
    return std::move(w.bytes());
}

namespace {

bool read(const std::string& bytes, ModelImport& import) {
    if (bytes.size() > kMaxImportBytes) return false;
    hexabound::ByteReader r(bytes);
    std::uint8_t imported = 0;
    if (!r.getString(import.log, kMaxImportTextBytes) || !r.get(imported) || imported > 1) return false;
    import.imported = imported;
    if (!import.imported) return r.getString(import.error, kMaxImportTextBytes) && r.atEnd();
    std::uint64_t count = 0;
    // Every mesh takes at least its two lengths.
    if (!r.get(count) || count > bytes.size() / (2 * sizeof(std::uint64_t))) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        ModelMesh m;
        if (!r.getVector(m.vertices, kMaxImportBytes) || !r.getVector(m.indices, kMaxImportBytes)) return false;
        for (unsigned index : m.indices)
            if (index >= m.vertices.size()) return false;
        import.meshes.push_back(std::move(m));
    }
    return r.atEnd();
}

}  // namespace

bool decodeImport(const std::string& bytes, ModelImport& import) {
    import = ModelImport{};
    if (read(bytes, import)) return true;
    import = ModelImport{};  // nothing of an answer that is not whole
    return false;
}
