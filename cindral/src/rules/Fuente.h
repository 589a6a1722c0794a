#pragma once
// The glyph table of the bitmap font: where each character sits in the font texture's
// 13 x 4 grid, and the layout of the score line.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "Objeto.h"

namespace cindral {

// Corners of a glyph's cell: (s0, t0), (s0, t1), (s1, t1), (s1, t0).
using Celda = std::array<Punto, 4>;

class Fuente {
public:
    static Fuente& instancia();  // made on first use, with the table filled

    const Celda* celda(char c) const;  // null for a character the font lacks

private:
    Fuente();
    std::map<char, Celda> cells_;
};

// One character of a line of text: its screen rectangle (x right, y down, in the unit square
// of the window) and the texture corners for its top-left, top-right, bottom-right and
// bottom-left screen corners.
struct Glifo {
    float x0, y0, x1, y1;
    std::array<Punto, 4> coords;
};

std::string textoPuntaje(int score);  // "puntaje:" and the score in decimal
// The glyphs of the score line; a character the font lacks leaves a blank.
std::vector<Glifo> lineaPuntaje(int score);

}  // namespace cindral
