#include "Fuente.h"

namespace cindral {

namespace {

// s in double precision, kept as the single-precision value the texture is addressed with.
double column(int k) { return double(float(double(k) / kColumnasFuente)); }

Celda celdaEn(int k, double t0, double t1) {
    const double s0 = column(k), s1 = column(k + 1);
    return {Punto{s0, t0, 0}, Punto{s0, t1, 0}, Punto{s1, t1, 0}, Punto{s1, t0, 0}};
}

}  // namespace

Fuente::Fuente() {
    for (const FilaFuente& row : kFilasFuente)
        for (int k = 0; row.caracteres[k]; ++k)
            cells_[row.caracteres[k]] = celdaEn(row.primeraColumna + k, row.t0, row.t1);
}

Fuente& Fuente::instancia() {
    static Fuente font;
    return font;
}

const Celda* Fuente::celda(char c) const {
    auto it = cells_.find(c);
    return it == cells_.end() ? nullptr : &it->second;
}

std::string textoPuntaje(int score) { return "puntaje:" + std::to_string(score); }

std::vector<Glifo> lineaPuntaje(int score) {
    std::vector<Glifo> glyphs;
    float cursor = 0;
    for (char ch : textoPuntaje(score)) {
        if (const Celda* c = Fuente::instancia().celda(ch)) {
            const float x0 = float(cursor + kPuntajeIzquierda), x1 = float(cursor + kPuntajeIzquierda + kAnchoGlifo);
            glyphs.push_back(
                {x0, float(kPuntajeArriba), x1, float(kPuntajeAbajo), {(*c)[1], (*c)[2], (*c)[3], (*c)[0]}});
        }
        cursor += float(kAnchoGlifo);
    }
    return glyphs;
}

}  // namespace cindral
