// Fuzz entry point of the model import: any bytes as a model file, read as the game reads
// one, then walked as the drawing walks it. The importer picks its reader by content, so
// the bytes reach every reader it has. No crash, and four corners to every face sent.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Model.h"

namespace {

// A directory of the target's own, so the import takes the game's path through loadModel: the
// same flags, the reader chosen by the .obj name and then by content, and the size check on
// every file the import opens. It holds each input only while it is imported (libFuzzer may
// end the process without running exit handlers, and no run may leave anything behind).
const std::string& modelDir() {
    static const std::string dir = [] {
        char name[] = "/tmp/dorveth-model-fuzz-XXXXXX";
        if (!::mkdtemp(name)) std::abort();
        return std::string(name);
    }();
    return dir;
}

bool write(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ec;
    std::filesystem::create_directories(modelDir(), ec);
    const std::string file = modelDir() + "/model.obj";
    if (!write(file, data, size)) std::abort();
    const std::unique_ptr<Model> model = loadModel(file);
    std::filesystem::remove_all(modelDir(), ec);
    for (const MeshCorners& mesh : quadCorners(*model))
        if (mesh.corners.size() % 4 != 0) std::abort();
    return 0;
}
