// The models of dorveth: quads only, each face with a flat normal, and their materials.
#include <string>

#include "dorveth.h"
#include "mesh.h"

namespace dorveth {
namespace {

using ag::Vec3;

// One four-cornered face, counter-clockwise seen from outside, with a flat normal.
void addQuad(ag::Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, int material) {
    ag::addPolygon(m, {a, b, c, d}, {{1, 0}, {1, 1}, {0, 1}, {0, 0}}, material);
}

// A box whose faces start at the bottom-right corner seen from outside, so that the
// platform's texture table maps each face upright.
void addBox(ag::Mesh& m, Vec3 lo, Vec3 hi, int material) {
    const float x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
    addQuad(m, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}, material);  // +z
    addQuad(m, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, material);  // -z
    addQuad(m, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, material);  // +x
    addQuad(m, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}, material);  // -x
    addQuad(m, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}, {x0, y1, z1}, material);  // +y
    addQuad(m, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, {x0, y0, z0}, material);  // -y
}

ag::Material material(const std::string& name, float r, float g, float b) {
    ag::Material m;
    m.name = name;
    m.diffuse[0] = r;
    m.diffuse[1] = g;
    m.diffuse[2] = b;
    m.ambient[0] = r * 0.3f;
    m.ambient[1] = g * 0.3f;
    m.ambient[2] = b * 0.3f;
    m.specular[0] = m.specular[1] = m.specular[2] = 0.3f;
    return m;
}

// A square plate lying on one face of the cube, slightly proud of it: d is the face's
// outward axis (0 x, 1 y, 2 z), s its sign, h the plate's half size.
void addPlate(ag::Mesh& m, int d, float s, float h, float lift, int material) {
    auto at = [&](float u, float v) {
        float p[3];
        p[d] = s * (1.0f + lift);
        p[(d + 1) % 3] = u;
        p[(d + 2) % 3] = v;
        return Vec3{p[0], p[1], p[2]};
    };
    if (s > 0) addQuad(m, at(h, -h), at(h, h), at(-h, h), at(-h, -h), material);
    else addQuad(m, at(-h, -h), at(-h, h), at(h, h), at(h, -h), material);
}

// The player: a 2 x 2 x 2 orange cube around its centre with a framed emblem on
// every face.
ag::Mesh playerModel() {
    ag::Mesh m;
    const int body = m.addMaterial(material("cuerpo", 1.0f, 0.55f, 0.08f));
    const int frame = m.addMaterial(material("marco", 0.25f, 0.08f, 0.02f));
    const int core = m.addMaterial(material("nucleo", 1.0f, 0.92f, 0.35f));
    addBox(m, {-1, -1, -1}, {1, 1, 1}, body);
    for (int d = 0; d < 3; ++d)
        for (float s : {1.0f, -1.0f}) {
            addPlate(m, d, s, 0.72f, 0.004f, frame);
            addPlate(m, d, s, 0.5f, 0.008f, body);
            addPlate(m, d, s, 0.28f, 0.012f, core);
        }
    return m;
}

// A platform: 2 wide, from its centre line up 1 unit.
ag::Mesh platformModel() {
    ag::Mesh m;
    const int slab = m.addMaterial(material("losa", 0.8f, 0.85f, 1.0f));
    addBox(m, {-1, 0, -1.25f}, {1, 1, 1.25f}, slab);
    return m;
}

// A spike: a square pyramid from its base at -1 to its apex at +1. Each triangular
// side is a quad (bottom-right, apex, bottom-left, base middle) seen from outside, as
// the spike's texture table expects: the fourth corner lies on the base edge, so the
// quad covers the triangle however the quad is split into two triangles.
ag::Mesh spikeModel() {
    ag::Mesh m;
    const int stone = m.addMaterial(material("pincho", 1.0f, 0.22f, 0.16f));
    const Vec3 apex{0, 1, 0};
    const Vec3 base[4] = {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1}};  // counter-clockwise from above
    for (int i = 0; i < 4; ++i) {
        const Vec3 left = base[i], right = base[(i + 1) % 4];
        const Vec3 middle{(left.x + right.x) / 2, -1, (left.z + right.z) / 2};
        addQuad(m, right, apex, left, middle, stone);
    }
    addQuad(m, base[3], base[2], base[1], base[0], stone);
    return m;
}

// The model at the game's path, its object and material file named after the file.
bool writeModel(const std::string& outDir, const char* gamePath, const ag::Mesh& mesh) {
    const std::string path = treePath(outDir, gamePath);
    const std::string file = path.substr(path.rfind('/') + 1);
    const std::string name = file.substr(0, file.rfind('.'));
    ag::ObjOptions opt;
    opt.objectName = name;
    return ag::writeObj(path, mesh, name + ".mtl", opt);
}

}  // namespace

bool writeModels(const std::string& outDir) {
    bool ok = writeModel(outDir, assets::kPlayerModel, playerModel());
    ok = writeModel(outDir, assets::kPlatformModel, platformModel()) && ok;
    ok = writeModel(outDir, assets::kSpikeModel, spikeModel()) && ok;
    return ok;
}

}  // namespace dorveth
