#include "TextureCache.h"

unsigned TextureCache::get(const std::string& path, const Loader& load) {
    auto it = names_.find(path);
    if (it != names_.end()) return it->second;
    const unsigned name = load(path);
    names_.emplace(path, name);
    return name;
}
