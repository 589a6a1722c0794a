#include "Fuente.h"

namespace cindral {

namespace {

constexpr int kColumnas = 13;

// s in double precision, kept as the single-precision value the texture is addressed with.
double column(int k) { return double(float(double(k) / kColumnas)); }

Celda celdaEn(int k, double t0, double t1) {
    const double s0 = column(k), s1 = column(k + 1);
    return {Punto{s0, t0, 0}, Punto{s0, t1, 0}, Punto{s1, t1, 0}, Punto{s1, t0, 0}};
}

constexpr double kIzquierda = 0.05, kArriba = 0.05, kAbajo = 0.1, kAncho = 0.025;

}  // namespace

Fuente::Fuente() {
    const struct {
        const char* chars;
        double t0, t1;
    } rows[] = {{"abcdefghijklm", 0.75, 1}, {"nopqrstuvwxyz", 0.5, 0.75}, {"0123456789", 0.25, 0.5}};
    for (const auto& row : rows)
        for (int k = 0; row.chars[k]; ++k) cells_[row.chars[k]] = celdaEn(k, row.t0, row.t1);
    cells_[':'] = celdaEn(11, 0, 0.25);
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
            const float x0 = float(cursor + kIzquierda), x1 = float(cursor + kIzquierda + kAncho);
            glyphs.push_back({x0, float(kArriba), x1, float(kAbajo), {(*c)[1], (*c)[2], (*c)[3], (*c)[0]}});
        }
        cursor += float(kAncho);
    }
    return glyphs;
}

}  // namespace cindral
