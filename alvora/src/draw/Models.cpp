#include "Models.h"

#include <tiny_obj_loader.h>

#include <fstream>
#include <sstream>

#include "Files.h"

namespace {

// The loader's own reader, behind the check: a refused library is one the loader could not
// load, which it reports in its warning.
class CheckedMaterialReader : public tinyobj::MaterialReader {
public:
    bool operator()(const std::string& name, std::vector<tinyobj::material_t>* materials,
                    std::map<std::string, int>* names, std::string* warn, std::string* err) override {
        const hexabound::FileCheck check = hexabound::checkFile(name, kMaxMaterialLibraryBytes);
        if (check.state == hexabound::FileState::Refused) {
            sayWhyNotRead(check);
            return false;
        }
        return files_(name, materials, names, warn, err);
    }

private:
    tinyobj::MaterialFileReader files_{""};
};

// What one call of the loader fills in.
struct Load {
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warn, err;
    bool ok = false;

    ObjRead kept() {
        ObjRead r;
        r.loaded = ok;
        r.warning = std::move(warn);
        r.error = std::move(err);
        if (!ok || shapes.empty() || shapes.front().mesh.indices.empty()) return r;
        ObjModel m;
        const tinyobj::shape_t& shape = shapes.front();
        m.name = shape.name;
        for (const tinyobj::index_t& i : shape.mesh.indices)
            m.corners.push_back({i.vertex_index, i.normal_index, i.texcoord_index});
        for (unsigned char n : shape.mesh.num_face_vertices) m.faceCorners.push_back(n);
        m.vertices.assign(attrib.vertices.begin(), attrib.vertices.end());
        m.normals.assign(attrib.normals.begin(), attrib.normals.end());
        m.texcoords.assign(attrib.texcoords.begin(), attrib.texcoords.end());
        r.model = std::move(m);
        return r;
    }
};

}  // namespace

ObjRead parseObjModel(const std::string& text) {
    std::istringstream in(withoutSkinWeights(text));
    Load l;
    CheckedMaterialReader libraries;
    l.ok = tinyobj::LoadObj(&l.attrib, &l.shapes, &l.materials, &l.warn, &l.err, &in, &libraries, true);
    return l.kept();
}

ObjRead readObjModel(const std::string& path) {
    const hexabound::FileCheck check = hexabound::checkFile(path, kMaxModelBytes);
    if (check.state == hexabound::FileState::Refused) {
        sayWhyNotRead(check);
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (in) {
        // Never past the bound: the file may have grown since it was checked.
        std::string text(kMaxModelBytes, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<size_t>(in.gcount()));
        return parseObjModel(text);
    }
    // Missing, or gone since the check: the loader says so in its own words.
    Load l;
    l.ok = tinyobj::LoadObj(&l.attrib, &l.shapes, &l.materials, &l.warn, &l.err, path.c_str(), nullptr, true);
    return l.kept();
}
