#pragma once
// Pieces of the falkrey generator.
#include <string>

#include "image.h"

namespace falkrey {

// The obstacle file: one record a line.
std::string courseText();

// The picture screens, each 640 x 480 before cutting into strips.
bool writeScreens(const std::string& textureDir);

// Game textures: sky, floor, bar, cube faces, blocks.
bool writeTextures(const std::string& textureDir);

}  // namespace falkrey
