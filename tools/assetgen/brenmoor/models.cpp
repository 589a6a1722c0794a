// The scenery: the tree and the rock as OBJ/MTL in the subset the game's reader understands,
// with their images.
#include <string>

#include "brenmoor.h"
#include "image.h"
#include "mesh.h"
#include "textures.h"

namespace {

using namespace ag;

// The uvs as the game's reader wants them: it flips v when it reads a "vt" line.
void flipV(Mesh& m) {
    for (Vec2& t : m.uvs) t.v = 1 - t.v;
}

// The OBJ at its game path, and its MTL beside it (where the model's "mtllib" line finds it).
bool writeModel(const std::string& out, const char* modelPath, const char* materialsPath, Mesh mesh) {
    flipV(mesh);
    ObjOptions opt;
    opt.writeUvs = true;
    opt.writeNormals = true;
    return writeObj(brenmoor::treePath(out, modelPath), mesh, brenmoor::fileName(materialsPath), opt);
}

Material material(const std::string& name, const std::string& map, float ambient, float specular) {
    Material m;
    m.name = name;
    for (int i = 0; i < 3; ++i) {
        m.ambient[i] = ambient;
        m.diffuse[i] = 0.8f;
        m.specular[i] = specular;
    }
    m.shininess = 12;
    m.diffuseMap = map;
    return m;
}

}  // namespace

namespace brenmoor {

bool writeScenery(const std::string& out) {
    bool ok = true;
    Mesh tree = ag::tree(2.6f, 0, 1, 41);
    tree.materials = {material("bark", fileName(assets::kBarkImage), 0.45f, 0.05f),
                      material("leaves", fileName(assets::kLeavesImage), 0.5f, 0.1f)};
    ok &= writeModel(out, assets::kTreeModel, assets::kTreeMaterials, tree);
    ok &= writePng(treePath(out, assets::kBarkImage), barkTexture(128, 42));
    ok &= writePng(treePath(out, assets::kLeavesImage), leavesTexture(128, 43));

    Mesh rock = ag::rock(1.0f, 0, 44);
    rock.materials = {material("stone", fileName(assets::kRockImage), 0.45f, 0.2f)};
    ok &= writeModel(out, assets::kRockModel, assets::kRockMaterials, rock);
    ok &= writePng(treePath(out, assets::kRockImage), rockTexture(128, 45));
    return ok;
}

}  // namespace brenmoor
