#pragma once
// Pieces of the falkrey generator. The file names come from the game's own list.
#include <string>

#include "files.h"

#include "Assets.h"
#include "image.h"

namespace falkrey {

using ag::treePath;

// The obstacle file: one record a line.
std::string courseText();
bool writeCourse(const std::string& outDir);

// The picture screens, each 640 x 480 before cutting into strips.
bool writePictures(const std::string& outDir);

// Game textures: sky, floor, bar, cube faces, blocks.
bool writeTextures(const std::string& outDir);

// The decorative model: the game's name in block letters.
bool writeModel(const std::string& outDir);

// The looping music of a run.
bool writeMusic(const std::string& outDir);

}  // namespace falkrey
