#pragma once
// A file is checked before anything, ours or a library's, reads it: a library handed a huge
// file, a directory or a pipe would read for as long as it lasts.
#include <cstdint>
#include <optional>
#include <string>

// Why the file at path is not to be read, naming it: it does not exist, is a directory or
// some other thing than a regular file, cannot be opened, or is larger than maxBytes
// ("../a.obj is 4294967296 bytes, more than 8388608"). Nothing when it may be read.
std::optional<std::string> whyNotRead(const std::string& path, std::uintmax_t maxBytes);
