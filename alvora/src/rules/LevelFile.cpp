#include "LevelFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

namespace {

void readElements(pugi::xml_node list, const char* name, std::vector<LevelElement>& out, const std::string& file) {
    for (pugi::xml_node n : list.children(name)) {
        if (out.size() == kMaxLevelElements) {
            std::fprintf(stderr, "%s: more than %zu %s elements, the rest are skipped\n", file.c_str(),
                         kMaxLevelElements, name);
            return;
        }
        // as_int: leading blanks, a sign, decimal or 0x hexadecimal, saturating; 0 when missing.
        out.push_back({n.attribute("x").as_int(), n.attribute("y").as_int()});
    }
}

}  // namespace

std::optional<LevelFile> parseLevelFile(const char* data, size_t size, const std::string& name) {
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return std::nullopt;
    LevelFile level;
    const pugi::xml_node top = doc.child("Level");
    readElements(top.child("Obstacles"), "Obstacle", level.obstacles, name);
    readElements(top.child("Platforms"), "Platform", level.platforms, name);
    return level;
}

std::optional<LevelFile> readLevelFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return parseLevelFile(bytes.data(), bytes.size(), path);
}
