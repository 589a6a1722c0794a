#include "FileCheck.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

FileCheck refuse(const std::string& path, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), why.c_str());
    return FileCheck::Refused;
}

std::string unreadable(const char* what, const std::string& reason) {
    return std::string("cannot be read as a ") + what + ": " + reason;
}

}  // namespace

FileCheck checkFile(const std::string& path, std::uintmax_t maxBytes, const char* what) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return FileCheck::Missing;
    if (ec) return refuse(path, unreadable(what, ec.message()));
    if (status.type() == fs::file_type::directory)
        return refuse(path, std::string("a directory, not a ") + what + "; not read");
    if (status.type() != fs::file_type::regular)
        return refuse(path, std::string("not a regular file, so not read as a ") + what);
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return refuse(path, unreadable(what, ec.message()));
    if (size > maxBytes)
        return refuse(path, std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " a " + what +
                                " may have; not read");
    if (access(path.c_str(), R_OK) != 0) return refuse(path, unreadable(what, std::strerror(errno)));
    return FileCheck::Readable;
}
