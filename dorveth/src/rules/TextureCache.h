#pragma once
// Texture names by image path, so that every image file is decoded once.
#include <functional>
#include <map>
#include <string>

class TextureCache {
public:
    using Loader = std::function<unsigned(const std::string& path)>;
    // The name cached for path, or the one load(path) gives on the first request.
    unsigned get(const std::string& path, const Loader& load);
    bool holds(const std::string& path) const { return names_.count(path) != 0; }

private:
    std::map<std::string, unsigned> names_;
};
