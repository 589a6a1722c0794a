#pragma once
// Every file the game opens, relative to its run directory (the play tree's root); the asset
// generator writes each at the same path.
#include <algorithm>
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
inline std::string modelName(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Cube: return "cube.obj";
    case ObjectKind::LevelSection: return "ground-section.obj";
    case ObjectKind::LevelEndSection: return "ground-end.obj";
    case ObjectKind::Obstacle: return "cono.obj";
    case ObjectKind::Platform: return "platform.obj";
    }
    return {};
}

inline std::string textureName(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Cube: return "cube.jpg";
    case ObjectKind::LevelSection:
    case ObjectKind::LevelEndSection: return "ground.jpg";
    case ObjectKind::Obstacle: return "cono.jpg";
    case ObjectKind::Platform: return "platform.jpg";
    }
    return {};
}

inline std::string modelPath(ObjectKind kind) { return kObjectDir + modelName(kind); }
inline std::string texturePath(ObjectKind kind) { return kTextureDir + textureName(kind); }

inline constexpr ObjectKind kAllObjectKinds[] = {ObjectKind::Cube, ObjectKind::LevelSection,
                                                 ObjectKind::LevelEndSection, ObjectKind::Obstacle,
                                                 ObjectKind::Platform};

// Every path above, once each.
inline std::vector<std::string> allPaths() {
    std::vector<std::string> paths = {kFontDir + kTextFont, kFontDir + kTitleFont, kLevelPath};
    for (ObjectKind k : kAllObjectKinds) {
        for (const std::string& p : {modelPath(k), texturePath(k)})
            if (std::find(paths.begin(), paths.end(), p) == paths.end()) paths.push_back(p);
    }
    return paths;
}

}  // namespace assets
