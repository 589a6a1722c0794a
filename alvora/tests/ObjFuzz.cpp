// Fuzz entry point of the scene models: the bytes are a model file read by the game's own route
// (the check, the loader, its material libraries behind their check, from the working
// directory) and flattened as the game draws it. The same bytes also lie beside it as
// "fuzz.mtl", so that a model naming that library, or itself, puts the library reader in play.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Models.h"
#include "ObjModel.h"

namespace {

// A directory of the fuzzer's own to work in, removed at exit.
void enterScratchDirectory() {
    static std::string dir;
    if (!dir.empty()) return;
    dir = (std::filesystem::temp_directory_path() / "alvora-obj-fuzz-XXXXXX").string();
    if (!mkdtemp(dir.data()) || chdir(dir.c_str()) != 0) std::abort();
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
    const ObjRead read = readObjModel("fuzz.obj");
    if (!read.model) return 0;
    const FlatArrays a = toFlatArrays(*read.model);
    const size_t corners = static_cast<size_t>(a.corners);
    // The three arrays are drawn side by side: they must stay aligned.
    if (a.vertices.size() != 3 * corners || a.normals.size() != 3 * corners || a.texcoords.size() != 2 * corners)
        __builtin_trap();
    return 0;
}
