#pragma once
// The hero model: faces read from a Wavefront OBJ file by a token-based reader.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Objeto.h"

namespace cindral {

// One polygon: three lists of one entry per corner.
struct Cara {
    Puntos posiciones;
    Puntos texturas;  // (u, v, 0)
    Puntos normales;
};

class Modelo : public Objeto {
public:
    explicit Modelo(double size) : Objeto(size, 1.0) {}
    Puntos vertices(const Punto&) const override { return {}; }
    Puntos normales() const override { return {}; }

    std::string fileName;
    std::vector<Cara> caras;
};

// Files larger than this are refused unread.
constexpr std::size_t kMaxBytesModelo = 8u << 20;

// What the reader met that it could not use; the rest of the model is kept.
struct AvisoLectura {
    int badNumbers = 0;  // tokens read as 0 where a number was expected
    int badCorners = 0;  // corners skipped: not a/b/c, or an index outside its list
    std::string first;   // the first such token
    bool empty() const { return badNumbers == 0 && badCorners == 0; }
};

// Reads the faces of an OBJ text: all v lines, then all vt, then all vn, then all f lines.
AvisoLectura leerObj(const char* data, std::size_t size, Modelo& modelo);

// Reads a model file; a file that is missing, or is refused unread, gives a model without faces.
// Problems other than a missing file are reported on standard error, one line naming the file.
std::unique_ptr<Modelo> cargarModelo(const std::string& fileName, double size);

}  // namespace cindral
