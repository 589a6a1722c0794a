// Bytes as an OBJ model: read, then compiled into drawing commands. Material files are
// looked for in a directory that does not exist, so each mtllib line takes the failing path.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "ObjModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ObjModel model;
    const TextureLoader noTextures = [](const std::string&) { return 1u; };
    if (readObjModel(in, noTextures, model, "/nonexistent-brenmoor-fuzz/")) compileModel(model);
    return 0;
}
