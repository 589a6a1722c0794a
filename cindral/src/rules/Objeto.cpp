#include "Objeto.h"

namespace cindral {

namespace {

// Corners as (a, b, c): x + a·tile, y + b·size, z + c·tile.
const int kEsquinas[24][3] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0},  //
                              {0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1},  //
                              {0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1},  //
                              {0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0},  //
                              {0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1},  //
                              {1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}};
const Punto kNormalesCara[6] = {{0, 0, 1}, {0, -1, 0}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};

}  // namespace

Puntos verticesCaja(const Punto& o, double tile, double size) {
    Puntos v;
    v.reserve(24);
    for (const auto& c : kEsquinas) v.push_back({o.x + c[0] * tile, o.y + c[1] * size, o.z + c[2] * tile});
    return v;
}

Puntos normalesCaja() {
    Puntos n;
    n.reserve(24);
    for (const Punto& f : kNormalesCara)
        for (int i = 0; i < 4; ++i) n.push_back(f);
    return n;
}

}  // namespace cindral
