// The model import on arbitrary bytes, then what the game reads of the meshes it gives. Assimp
// picks the OBJ importer by the ".obj" name alone, so whatever the model file holds reaches it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "ModelReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ostringstream out;  // the import's error line, which the game prints
    const std::vector<ModelMesh> meshes = readModelBytes(data, size, out);
    // The display list takes each index's vertex: every one must be there.
    volatile float sum = 0;
    for (const ModelMesh& mesh : meshes)
        for (unsigned i : mesh.indices) {
            if (i >= mesh.vertices.size()) std::abort();
            const ModelVertex& v = mesh.vertices[i];
            sum = sum + v.position[0] + v.normal[1] + v.uv[0];
        }
    return 0;
}
