#pragma once
// Whether a file may be handed to a reader (ours or a library's): only a regular file that
// opens and is no larger than the bound of its kind, so that no reader blocks on a huge,
// endless or special file.
#include <cstdint>
#include <string>

namespace files {

constexpr std::uintmax_t kMiB = 1024 * 1024;
// Far above any file of its kind the game comes with, far below what keeps a reader busy.
constexpr std::uintmax_t kModelBytes = 8 * kMiB;  // models and the material files they name
constexpr std::uintmax_t kImageBytes = 32 * kMiB;
constexpr std::uintmax_t kMusicBytes = 32 * kMiB;

// Empty when path names a regular file of at most maxBytes that can be opened for reading;
// otherwise what is wrong with it, for the line on standard error.
std::string whyNotReadable(const std::string& path, std::uintmax_t maxBytes);

}  // namespace files
