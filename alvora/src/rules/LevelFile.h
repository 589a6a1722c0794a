#pragma once
// The level file: XML with a top element "Level" holding "Obstacles" and "Platforms",
// whose "Obstacle" and "Platform" children give integer "x" and "y" (height) attributes.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct LevelElement {
    int x = 0, y = 0;
};

struct LevelFile {
    std::vector<LevelElement> obstacles;
    std::vector<LevelElement> platforms;
};

// More elements of one kind than this are skipped, with one line on standard error.
constexpr size_t kMaxLevelElements = 20000;

// The elements of a document; nothing when the bytes are not well-formed XML, and then why
// holds what is wrong and where. name labels the messages.
std::optional<LevelFile> parseLevelFile(const char* data, size_t size, const std::string& name,
                                        std::string* why = nullptr);
// Nothing when the file is missing, no file, larger than kMaxLevelFileBytes, unreadable or not
// well-formed, each said in one line on standard error.
std::optional<LevelFile> readLevelFile(const std::string& path);
