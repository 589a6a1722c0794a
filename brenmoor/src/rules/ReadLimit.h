#pragma once
// Files are read whole, so each kind has a size past which it is not read at all.
#include <cstdint>
#include <string>

inline constexpr std::uintmax_t kMaxModelFileBytes = 8u << 20;  // OBJ and MTL files
inline constexpr std::uintmax_t kMaxImageFileBytes = 16u << 20;

// False, with one line on standard error naming the file and its size, when path is a
// regular file of more than limit bytes. Anything else passes: whoever opens it next finds
// it missing, unreadable or no file, and says so in its own way.
bool withinReadLimit(const std::string& path, std::uintmax_t limit);
