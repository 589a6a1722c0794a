// Fuzz entry point of the model import, by the game's own route: the bytes are a model file on
// disk, imported in a child process through the importer with the game's flags and its checked
// file system, handed back and on to the triangles the game would draw. The same bytes also lie
// beside it as "fuzz.mtl", so that a model naming that library, or itself, puts the material
// reader in play. The importer crashes on some such libraries, which the game survives as a model
// left out: here that is a refusal too, not a finding. The same bytes are also read as a child's
// answer, which the game must read safely however it comes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ModelImport.h"
#include "ModelMesh.h"

namespace {

// A directory of the fuzzer's own to work in, removed at exit.
void enterScratchDirectory() {
    static std::string dir;
    if (!dir.empty()) return;
    dir = (std::filesystem::temp_directory_path() / "eskarn-model-fuzz-XXXXXX").string();
    if (!::mkdtemp(dir.data()) || ::chdir(dir.c_str()) != 0) std::abort();
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    enterScratchDirectory();
    for (const char* name : {"fuzz.obj", "fuzz.mtl"})
        std::ofstream(name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::ostringstream out, err;
    const std::vector<ModelMesh> meshes = importModels({"fuzz.obj"}, out, err);
    if (meshes.size() != 1) std::abort();
    const std::vector<SubMesh::Vertex> corners = triangleCorners(meshes[0]);
    if (corners.size() % 3 != 0) std::abort();
    const Sphere sphere = boundingSphere(meshes[0]);
    if (sphere.radius < 0) std::abort();
    ImportAnswer answer;
    if (unpackAnswer(std::string(reinterpret_cast<const char*>(data), size), answer))
        if (triangleCorners(answer.mesh).size() % 3 != 0) std::abort();
    return 0;
}
