#include "FileCheck.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

std::optional<std::string> whyNotRead(const std::string& path, std::uintmax_t maxBytes) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return path + " does not exist";
    if (error) return path + " cannot be read: " + error.message();
    if (fs::is_directory(status)) return path + " is a directory, not a file";
    if (!fs::is_regular_file(status)) return path + " is not a regular file";
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return path + " cannot be read: " + error.message();
    if (size > maxBytes) return path + " is " + std::to_string(size) + " bytes, more than " + std::to_string(maxBytes);
    // Opened and closed again, nothing read: permissions say no before a library is asked.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return path + " cannot be opened: " + std::strerror(errno);
    std::fclose(file);
    return std::nullopt;
}
