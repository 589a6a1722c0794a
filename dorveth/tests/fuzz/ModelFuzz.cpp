// Fuzz entry point of the model import: any bytes as a model file and the material library
// beside it that it names, loaded as the game loads them: imported in a child process, handed
// back over the pipe and read. The importer picks its reader by content, so the bytes reach
// every reader it has. No crash, and four corners to every face sent.
//
// The importer is a system library that the fuzzer's instrumentation does not reach, so its
// coverage guides nothing in the fuzzer's process either; a fault of its own (it writes out of
// bounds on a few bytes of a material library) is what the game survives, not a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Model.h"

namespace {

// The input's model comes first; after a line "#mtl" comes its material library.
const std::string kMaterialMark = "\n#mtl\n";

// A directory of the target's own, so the import takes the game's path: files on disk, the same
// flags, the reader chosen by the .obj name and then by content, and the file check on every
// file the import opens. It holds each input only while it is imported (libFuzzer may end the
// process without running exit handlers, and no run may leave anything behind).
const std::string& modelDir() {
    static const std::string dir = [] {
        char name[] = "/tmp/dorveth-model-fuzz-XXXXXX";
        if (!::mkdtemp(name)) std::abort();
        return std::string(name);
    }();
    return dir;
}

bool write(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t mark = input.find(kMaterialMark);
    const std::string model = "mtllib model.mtl\n" + input.substr(0, mark);
    const std::string material = mark == std::string::npos ? "" : input.substr(mark + kMaterialMark.size());
    std::error_code ec;
    std::filesystem::create_directories(modelDir(), ec);
    const std::string file = modelDir() + "/model.obj";
    if (!write(file, model) || !write(modelDir() + "/model.mtl", material)) std::abort();
    const ModelData got = loadModel(file);
    std::filesystem::remove_all(modelDir(), ec);
    if (got.readable == got.meshes.empty()) std::abort();
    for (const MeshCorners& mesh : got.meshes)
        if (mesh.corners.size() % 4 != 0) std::abort();
    return 0;
}
