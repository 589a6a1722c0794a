#include "Piramide.h"

#include <cmath>

namespace cindral {

namespace {

double length(const Punto& p) { return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z); }

}  // namespace

Puntos Piramide::vertices(const Punto&) const {
    const double t = tile;
    const Punto apex{x + t / 2, y + size, z + t / 2};
    const Punto p00{x, y, z}, p01{x, y, z + t}, p10{x + t, y, z}, p11{x + t, y, z + t};
    return {p00, p01, p10,  p11,  //
            p10, p11, apex, p00, p10, apex, p01, p11, apex, p00, p01, apex};
}

double Piramide::theta() const {
    const Punto a{x + tile, y, z};
    const Punto b{x + tile / 2, y + size, z + tile / 2};
    const Punto product{a.x * b.x, a.y * b.y, a.z * b.z};
    const double denominator = length(a) * length(b);
    if (denominator == 0) return 0;
    // Rounding can put the quotient a hair above 1.
    return std::acos(std::fmin(1.0, length(product) / denominator));
}

Puntos Piramide::normales() const {
    const double th = theta(), c = std::cos(th), s = std::sin(th);
    Puntos n(4, Punto{0, -1, 0});
    for (const Punto& side : {Punto{c, s, 0}, Punto{0, s, -c}, Punto{0, s, c}, Punto{-c, s, 0}})
        for (int i = 0; i < 3; ++i) n.push_back(side);
    return n;
}

Primitiva Piramide::comienzaEn(int n) const {
    if (n == 0) return Primitiva::Cuadrilateros;
    return n % 3 == 1 ? Primitiva::Triangulos : Primitiva::Ninguna;
}

Punto Piramide::coordenadaTextura(int n, bool) const {
    static const Punto kCoords[3] = {{0, 0, 0}, {1, 0, 0}, {0.5, 1, 0}};
    return kCoords[n % 3];
}

}  // namespace cindral
