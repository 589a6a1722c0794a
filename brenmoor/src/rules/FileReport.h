#pragma once
// Files are read whole, so each kind has a size past which it is not read at all; a file the
// game cannot use is named once on standard error with what is wrong with it.
#include <cstdint>
#include <string>

inline constexpr std::uintmax_t kMaxModelFileBytes = 8u << 20;  // OBJ and MTL files
inline constexpr std::uintmax_t kMaxImageFileBytes = 16u << 20;

// "brenmoor: <what>" on standard error, the first time path is reported only: a picture
// loaded three times is named once.
void reportFile(const std::string& path, const std::string& what);

// Looks at path before anything opens it: true when it is a regular file within maxBytes that
// opens; otherwise false, and it is reported.
bool readableFile(const std::string& path, std::uintmax_t maxBytes);

// The line for a start from the wrong directory, or with the first file it reads missing; that
// line explains every missing file, which then goes unsaid.
void reportStartDirectory();
