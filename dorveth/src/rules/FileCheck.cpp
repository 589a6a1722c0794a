/*
 * Tests a path step by step and returns the first objection, or an empty string when nothing is
 * wrong.
 */
#include "FileCheck.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace files {

std::string whyNotReadable(const std::string& path, std::uintmax_t maxBytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before ec, since a missing file can set the error code too and would get the vaguer
    // message.
    if (status.type() == fs::file_type::not_found) return "no existe";
    if (ec) return "no se puede consultar (" + ec.message() + ")";
    if (status.type() == fs::file_type::directory) return "es un directorio";
    if (status.type() != fs::file_type::regular) return "no es un archivo normal";
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return "no se puede consultar su tamaño (" + ec.message() + ")";
    if (size > maxBytes)
        return "ocupa " + std::to_string(size) + " bytes, más de los " + std::to_string(maxBytes) + " admitidos";
    // Opening proves read permission; it follows the type test because opening a pipe could block.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::string("no se puede abrir (") + std::strerror(errno) + ")";
    std::fclose(f);
    return "";
}

}  // namespace files
