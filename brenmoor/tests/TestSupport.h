#pragma once
// Helpers shared by the unit tests: a texture loader that records what it is asked for.
#include <string>
#include <vector>

#include "TextureLoader.h"

struct RecordingLoader {
    std::vector<std::string> paths;
    TextureLoader loader() {
        return [this](const std::string& p) {
            paths.push_back(p);
            return static_cast<unsigned>(paths.size());  // names 1, 2, 3, ... in load order
        };
    }
};

inline TextureLoader noTextures() {
    return [](const std::string&) { return 0u; };
}
