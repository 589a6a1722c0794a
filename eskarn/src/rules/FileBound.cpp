/*
 * Checks a path before anyone opens the file: its type, the right to read it and then its size
 * against the bound. The first check that fails writes the problem text and refuses the file.
 * FileRefusals builds on this and remembers the paths it has reported.
 */
#include "FileBound.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>

namespace fs = std::filesystem;

FileCheck checkFile(const std::string& path, const FileBound& bound, std::string& problem) {
    const std::string name = std::string(bound.kind) + " " + path;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A missing path can set ec as well, so this test comes before the one on ec. Otherwise a
    // missing file would be refused instead of left to its reader.
    if (status.type() == fs::file_type::not_found) return FileCheck::Missing;
    if (ec) {
        problem = name + ": cannot be read (" + ec.message() + ")";
        return FileCheck::Refused;
    }
    if (status.type() == fs::file_type::directory) {
        problem = name + ": is a directory, not a file";
        return FileCheck::Refused;
    }
    if (status.type() != fs::file_type::regular) {
        problem = name + ": is not a regular file";
        return FileCheck::Refused;
    }
    if (::access(path.c_str(), R_OK) != 0) {
        problem = name + ": cannot be read (" + std::strerror(errno) + ")";
        return FileCheck::Refused;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        problem = name + ": cannot be read (" + ec.message() + ")";
        return FileCheck::Refused;
    }
    if (size > bound.maxBytes) {
        problem = name + ": too large (" + std::to_string(size) + " bytes, at most " + std::to_string(bound.maxBytes) +
                  "), left out unread";
        return FileCheck::Refused;
    }
    return FileCheck::Readable;
}

bool FileRefusals::refuse(const std::string& path, const FileBound& bound, std::ostream& out) {
    std::string problem;
    if (checkFile(path, bound, problem) != FileCheck::Refused) return false;
    // insert yields true only for a path not yet in the set, so a repeated request still returns
    // true but prints nothing.
    if (told_.insert(path).second) out << problem << std::endl;
    return true;
}
