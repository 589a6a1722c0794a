// The model read as the game reads it, on arbitrary bytes: checked, imported in a child process,
// handed back, then what the game takes of the meshes. The input is the model file, and after a
// line "#mtl", if there is one, the material library "beside.mtl" that the model may name: both
// are files on disk, opened through the game's own checks. A crash or a hang inside the
// importer ends only the child; what must hold is that the game then goes on with what it got.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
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
        std::cerr.rdbuf(nullptr);  // the lines a person would read, one or two an input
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

    std::ostringstream out;  // the import's error line, which the game prints
    const std::vector<ModelMesh> meshes = readModel(model, out);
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
