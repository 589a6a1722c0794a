#pragma once
// Every file the game opens, relative to its run directory (the play tree's root).
#include <string>
#include <vector>

enum class ObjectKind { Cube, LevelSection, LevelEndSection, Obstacle, Platform };

namespace assets {

inline const std::string kObjectDir = "assets/objects/";
inline const std::string kTextureDir = "assets/textures/";
inline const std::string kFontDir = "assets/fonts/";
inline const std::string kLevelDir = "assets/levels/";

inline const std::string kTextFont = "PUSAB___.ttf";   // HUD lines and button labels
inline const std::string kTitleFont = "OXYGENE1.ttf";  // menu titles
inline const std::string kLevelFileName = "level_1.xml";
inline const std::string kLevelPath = kLevelDir + kLevelFileName;

// The model and texture file names of each kind of scene object.
std::string modelName(ObjectKind kind);
std::string textureName(ObjectKind kind);
inline std::string modelPath(ObjectKind kind) { return kObjectDir + modelName(kind); }
inline std::string texturePath(ObjectKind kind) { return kTextureDir + textureName(kind); }

// Every path above, once each.
std::vector<std::string> allPaths();

}  // namespace assets
