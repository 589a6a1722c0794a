#pragma once
// Pieces of the brenmoor generator. The file names come from the game's own list.
#include <string>

#include "files.h"

#include "Assets.h"

namespace brenmoor {

using ag::treePath;
// The last part of a game path, as the model files name their neighbours.
std::string fileName(const char* gamePath);

// The runner's cube, the obstacles, the ground and the goal.
bool writeWorldTextures(const std::string& outDir);
// The main menu's logo and buttons, the settings screen's title, labels and value icons.
bool writeMenuPictures(const std::string& outDir);
// The tree and the rock, with their materials and images.
bool writeScenery(const std::string& outDir);

}  // namespace brenmoor
