#pragma once
// The files the game reads, looked at before a byte of them is read.
#include <cstdint>
#include <string>

namespace cindral {

enum class EstadoArchivo { Legible, Falta, Directorio, NoRegular, Ilegible, Grande };

struct Archivo {
    EstadoArchivo estado = EstadoArchivo::Falta;
    std::uintmax_t bytes = 0;  // the size of a regular file
    std::string motivo;        // why it is not read, naming it; empty when legible or missing
};

// A regular file that can be opened and holds at most maxBytes is legible; nothing else is read.
Archivo revisarArchivo(const std::string& path, std::uintmax_t maxBytes);

// The line for a game started where its files are not: from the working directory, while they
// lie beside the executable in exeDir.
std::string avisoDirectorio(const std::string& workingDir, const std::string& exeDir);

}  // namespace cindral
