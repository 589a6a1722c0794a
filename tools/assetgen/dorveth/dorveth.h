#pragma once
// Pieces of the dorveth generator. The file names come from the game's own list.
#include <string>

#include "files.h"

#include "Assets.h"

namespace dorveth {

using ag::treePath;

// The quad-only models of the player, the platform and the spike, with their materials.
bool writeModels(const std::string& outDir);
// The track and obstacle textures.
bool writeTextures(const std::string& outDir);
// The menu, logo, prompt, progress, pause, indicator and win pictures.
bool writePictures(const std::string& outDir);
// The background music.
bool writeMusic(const std::string& outDir);

}  // namespace dorveth
