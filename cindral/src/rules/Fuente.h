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

// The font texture's grid, row by row from the top: a row's characters stand in its columns
// from the first one on, between t0 and t1 (t = 1 at the top of the picture).
struct FilaFuente {
    const char* caracteres;
    int primeraColumna;
    double t0, t1;
};
constexpr int kColumnasFuente = 13;
inline constexpr std::array<FilaFuente, 4> kFilasFuente = {
    {{"abcdefghijklm", 0, 0.75, 1}, {"nopqrstuvwxyz", 0, 0.5, 0.75}, {"0123456789", 0, 0.25, 0.5}, {":", 11, 0, 0.25}}};

// The score line: glyphs of one width side by side from its left end, all at one height.
constexpr double kPuntajeIzquierda = 0.05, kPuntajeArriba = 0.05, kPuntajeAbajo = 0.1, kAnchoGlifo = 0.025;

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
