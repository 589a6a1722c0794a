#pragma once
// Pieces of the eskarn generator, one per topic. The file names come from the game's own
// Assets.h.
#include <string>

#include "files.h"
#include "image.h"

namespace eskarn {

using ag::treePath;

// The surfaces: ground, platforms, cube, lava, the progress bar's greys and the others.
bool writeSurfaces(const std::string& outDir);
// The settings panel's labels and check boxes.
bool writePanel(const std::string& outDir);
// The door, the signature and the two level names.
bool writeModels(const std::string& outDir);
// One loop per level and speed.
bool writeMusic(const std::string& outDir);

}  // namespace eskarn
