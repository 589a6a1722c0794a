#include "LevelFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <pugixml.hpp>

#include "Files.h"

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

std::optional<LevelFile> parseLevelFile(const char* data, size_t size, const std::string& name, std::string* why) {
    pugi::xml_document doc;
    if (const pugi::xml_parse_result parsed = doc.load_buffer(data, size); !parsed) {
        if (why) *why = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
        return std::nullopt;
    }
    LevelFile level;
    const pugi::xml_node top = doc.child("Level");
    readElements(top.child("Obstacles"), "Obstacle", level.obstacles, name);
    readElements(top.child("Platforms"), "Platform", level.platforms, name);
    return level;
}

std::optional<LevelFile> readLevelFile(const std::string& path) {
    if (!checkFileAndSayWhy(path, kMaxLevelFileBytes).readable()) return std::nullopt;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        std::fprintf(stderr, "%s cannot be opened: %s\n", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    // In pieces, and never past the bound: the file may have grown since it was checked.
    constexpr size_t kPiece = 64 * 1024;
    std::string bytes;
    size_t got = kPiece;
    while (got == kPiece && bytes.size() <= kMaxLevelFileBytes) {
        const size_t at = bytes.size();
        bytes.resize(at + kPiece);
        got = std::fread(&bytes[at], 1, kPiece, f);
        bytes.resize(at + got);
    }
    const bool failed = std::ferror(f) != 0 || bytes.size() > kMaxLevelFileBytes;
    std::fclose(f);
    if (failed) {
        std::fprintf(stderr, "%s cannot be read whole\n", path.c_str());
        return std::nullopt;
    }
    std::string why;
    std::optional<LevelFile> level = parseLevelFile(bytes.data(), bytes.size(), path, &why);
    if (!level) std::fprintf(stderr, "%s is not well-formed XML: %s\n", path.c_str(), why.c_str());
    return level;
}
