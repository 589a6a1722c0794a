// Bytes as an MTL material file, its materials then used by a model that draws with each.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "ObjModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ObjModel model;
    const TextureLoader noTextures = [](const std::string&) { return 1u; };
    readMaterials(in, noTextures, "/nonexistent-brenmoor-fuzz/", model.materials);
    model.hasMaterials = !model.materials.empty();
    model.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    model.textureCoordinates = {{0, 0}, {1, 0}, {1, 1}};
    model.hasTextureCoordinates = true;
    for (int i = 0; i < static_cast<int>(model.materials.size()) && i < 64; ++i) {
        ObjFace face;
        face.corners[0] = 1, face.corners[1] = 2, face.corners[2] = 3;
        face.textureIndices[0] = 1, face.textureIndices[1] = 2, face.textureIndices[2] = 3;
        face.hasTextureIndices = true;
        face.material = i;
        model.faces.push_back(face);
    }
    compileModel(model);
    return 0;
}
