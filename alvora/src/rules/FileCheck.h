#pragma once
// The check every reader makes before a file is opened, by the game or by a library: nothing
// larger than its kind may be is read, and a path that is no readable file says what it is.
#include <cstdint>
#include <string>

// Far above what the game's own files need, far below what would stall the game.
constexpr std::uintmax_t kMaxLevelFileBytes = std::uintmax_t{4} << 20;
constexpr std::uintmax_t kMaxModelBytes = std::uintmax_t{8} << 20;
constexpr std::uintmax_t kMaxMaterialLibraryBytes = std::uintmax_t{1} << 20;
constexpr std::uintmax_t kMaxTextureBytes = std::uintmax_t{32} << 20;
constexpr std::uintmax_t kMaxFontBytes = std::uintmax_t{32} << 20;

enum class FileCheck {
    Readable,  // a file within the bound: read it
    Missing,   // nothing there: the reader's own handling of a missing file follows, unreported here
    Refused,   // a directory or another non-file, unreadable, or too large: said on standard error
};

// what names the kind in the message ("model", "level file"), which names the path and, for a
// file too large, its size.
FileCheck checkFile(const std::string& path, std::uintmax_t maxBytes, const char* what);
