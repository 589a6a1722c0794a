#pragma once
// Every file is measured before anything reads it: a huge or odd file is left out unread.
#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>

// The largest file of one kind that the game reads.
struct FileBound {
    const char* kind;  // names the file in the line that refuses it
    std::uintmax_t maxBytes;
};

enum class FileCheck {
    Readable,  // a regular file within the bound
    Missing,   // left to its reader, which fails on it as on any unreadable file
    Refused    // a directory, a device, an unreadable or a too large file
};

// What the path holds; for a refused file, problem says what is wrong, naming it.
FileCheck checkFile(const std::string& path, const FileBound& bound, std::string& problem);

// The files refused so far: each is told once on out, however often it is asked for.
class FileRefusals {
public:
    // True when the file is refused.
    bool refuse(const std::string& path, const FileBound& bound, std::ostream& out);

private:
    std::set<std::string> told_;
};
