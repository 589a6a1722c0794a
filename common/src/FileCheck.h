#pragma once
// A file is looked at before anything, ours or a library's, opens it: a library handed a huge
// file, a directory or a pipe would read, or wait, for as long as it lasts.
#include <cstdint>
#include <string>

namespace hexabound {

enum class FileState {
    Readable,  // a regular file that opens and is within its bound
    Missing,   // nothing there
    Refused,   // a directory, a pipe, device or socket, unreadable, or too large
};

struct FileCheck {
    FileState state = FileState::Missing;
    std::uintmax_t bytes = 0;  // a regular file's size
    std::string why;           // what is wrong, naming the path; empty when readable
    bool readable() const { return state == FileState::Readable; }
};

// Only a regular file that opens for reading and holds at most maxBytes is readable; anything
// that is not a regular file is never opened, not even to look at it.
FileCheck checkFile(const std::string& path, std::uintmax_t maxBytes);

}  // namespace hexabound
