// The model import as the game's child process runs it, on arbitrary bytes, then what the game
// reads of the meshes it gives. The input is the model file, and after a line "#mtl", if there
// is one, the material library "beside.mtl" that the model may name: both are files on disk,
// opened through the game's own checks. The child process itself is left out, so that a crash
// inside the importer shows here.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "ModelReader.h"

namespace {

// Made at the first input and removed at exit; never destroyed, so that it outlives the removal.
const std::string& directory() {
    static const std::string* dir = [] {
        char name[] = "/tmp/falkrey-model-fuzz-XXXXXX";
        if (!mkdtemp(name)) std::abort();
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(*dir, error);
        });
        return new std::string(name);
    }();
    return *dir;
}

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string mark = "\n#mtl\n";
    const size_t split = input.find(mark);
    const std::string model = directory() + "/HEXABOUND VX.obj", library = directory() + "/beside.mtl";
    write(model, input.substr(0, split));
    if (split == std::string::npos) std::remove(library.c_str());
    else write(library, input.substr(split + mark.size()));

    const ModelImport import = importModel(model);
    // What the child hands back reads as the same import.
    ModelImport back;
    if (!decodeImport(encodeImport(import), back) || back.meshes.size() != import.meshes.size()) std::abort();
    // The display list takes each index's vertex: every one must be there.
    volatile float sum = 0;
    for (const ModelMesh& mesh : import.meshes)
        for (unsigned i : mesh.indices) {
            if (i >= mesh.vertices.size()) std::abort();
            const ModelVertex& v = mesh.vertices[i];
            sum = sum + v.position[0] + v.normal[1] + v.uv[0];
        }
    return 0;
}
