#pragma once
// Pieces of the eskarn generator, one per topic. The file names come from the game's own
// Assets.h.
#include <string>

#include "image.h"

namespace eskarn {

// Where a game path ("../Textures/x.jpg", relative to bin/) lands in the play tree.
inline std::string treePath(const std::string& outDir, const char* gamePath) {
    std::string p = gamePath;
    if (p.rfind("../", 0) == 0) p = p.substr(3);
    return outDir + "/" + p;
}

// The surfaces: ground, platforms, cube, lava, the progress bar's greys and the others.
bool writeSurfaces(const std::string& outDir);
// The settings panel's labels and check boxes.
bool writePanel(const std::string& outDir);
// The door, the signature and the two level names.
bool writeModels(const std::string& outDir);
// One loop per level and speed.
bool writeMusic(const std::string& outDir);

}  // namespace eskarn
