// Fuzz entry point of the level file: the bytes go through the game's own parsing and the
// track laid from what it read.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "Ground.h"
#include "LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto level = parseLevelFile(reinterpret_cast<const char*>(data), size, "fuzz input");
    if (!level) return 0;
    int maxX = 0;
    for (const auto* list : {&level->obstacles, &level->platforms})
        for (const LevelElement& e : *list) maxX = std::max(maxX, e.x);
    const GroundLayout g = groundLayout(std::min(maxX, kMaxGroundLength));
    return g.sections >= 0 ? 0 : 1;
}
