#include "Archivos.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace cindral {

namespace fs = std::filesystem;

Archivo revisarArchivo(const std::string& path, std::uintmax_t maxBytes) {
    Archivo a;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return a;
    auto refuse = [&](EstadoArchivo estado, const std::string& why) {
        a.estado = estado;
        a.motivo = path + ": " + why;
        return a;
    };
    if (ec) return refuse(EstadoArchivo::Ilegible, "cannot be read (" + ec.message() + ")");
    if (status.type() == fs::file_type::directory) return refuse(EstadoArchivo::Directorio, "is a directory, not read");
    // A pipe or a device has no size to check, and opening a pipe waits for a writer.
    if (status.type() != fs::file_type::regular)
        return refuse(EstadoArchivo::NoRegular, "not a regular file, not read");
    a.bytes = fs::file_size(path, ec);
    if (ec) return refuse(EstadoArchivo::Ilegible, "cannot be read (" + ec.message() + ")");
    if (a.bytes > maxBytes)
        return refuse(EstadoArchivo::Grande,
                      std::to_string(a.bytes) + " bytes, more than " + std::to_string(maxBytes) + ", not read");
    errno = 0;
    if (!std::ifstream(path, std::ios::binary))
        return refuse(EstadoArchivo::Ilegible,
                      errno ? "cannot be read (" + std::string(std::strerror(errno)) + ")" : "cannot be read");
    a.estado = EstadoArchivo::Legible;
    return a;
}

std::string avisoDirectorio(const std::string& workingDir, const std::string& exeDir) {
    return "cindral: cannot find its files from " + workingDir + ": run it from " + exeDir +
           ", as \"./hexabound play cindral\" or the installed command \"cindral\" does";
}

}  // namespace cindral
