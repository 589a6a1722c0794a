#pragma once
// How large each kind of file the game reads may be, and the look every reader takes at a file
// before it, or a library, opens it.
#include <cstdint>
#include <string>

#include "FileCheck.h"

// Far above what the game's own files need, far below what would stall the game.
constexpr std::uintmax_t kMaxLevelFileBytes = std::uintmax_t{4} << 20;
constexpr std::uintmax_t kMaxModelBytes = std::uintmax_t{8} << 20;
constexpr std::uintmax_t kMaxMaterialLibraryBytes = std::uintmax_t{1} << 20;
constexpr std::uintmax_t kMaxTextureBytes = std::uintmax_t{32} << 20;
constexpr std::uintmax_t kMaxFontBytes = std::uintmax_t{32} << 20;

// Writes what is wrong with a file the check did not pass, in one line on standard error.
void sayWhyNotRead(const hexabound::FileCheck& check);

// The check, with what is wrong said, a missing file's absence too.
hexabound::FileCheck checkFileAndSayWhy(const std::string& path, std::uintmax_t maxBytes);
