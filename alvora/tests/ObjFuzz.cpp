// Fuzz entry point of the scene models: the bytes go through the loader as the game calls it,
// its material libraries behind their check, and through the flattening the game draws from.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "Models.h"
#include "ObjModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const ObjRead read = parseObjModel(in);
    if (!read.model) return 0;
    const FlatArrays a = toFlatArrays(*read.model);
    const size_t corners = static_cast<size_t>(a.corners);
    // The three arrays are drawn side by side: they must stay aligned.
    if (a.vertices.size() != 3 * corners || a.normals.size() != 3 * corners || a.texcoords.size() != 2 * corners)
        __builtin_trap();
    return 0;
}
