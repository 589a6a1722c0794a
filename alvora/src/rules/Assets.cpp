#include "Assets.h"

#include <algorithm>

namespace assets {

std::string modelName(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Cube: return "cube.obj";
    case ObjectKind::LevelSection: return "ground-section.obj";
    case ObjectKind::LevelEndSection: return "ground-end.obj";
    case ObjectKind::Obstacle: return "cono.obj";
    case ObjectKind::Platform: return "platform.obj";
    }
    return {};
}

std::string textureName(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Cube: return "cube.jpg";
    case ObjectKind::LevelSection:
    case ObjectKind::LevelEndSection: return "ground.jpg";
    case ObjectKind::Obstacle: return "cono.jpg";
    case ObjectKind::Platform: return "platform.jpg";
    }
    return {};
}

std::vector<std::string> allPaths() {
    std::vector<std::string> paths = {kFontDir + kTextFont, kFontDir + kTitleFont, kLevelPath};
    for (ObjectKind k : {ObjectKind::Cube, ObjectKind::LevelSection, ObjectKind::LevelEndSection,
                         ObjectKind::Obstacle, ObjectKind::Platform}) {
        for (const std::string& p : {modelPath(k), texturePath(k)})
            if (std::find(paths.begin(), paths.end(), p) == paths.end()) paths.push_back(p);
    }
    return paths;
}

}  // namespace assets
