#pragma once
// Everything drawn from vertex lists: the player, the course's stacked shapes and the hero model.
#include <vector>

namespace cindral {

struct Punto {
    double x = 0, y = 0, z = 0;
};
using Puntos = std::vector<Punto>;

class Objeto {
public:
    // tile: the length of one course cell, fixed when the object is made.
    Objeto(double size, double tile) : size(size), tile(tile) {}
    virtual ~Objeto() = default;

    // Corner points in drawing order; the player uses the position given, the obstacles
    // their own.
    virtual Puntos vertices(const Punto& posicion) const = 0;
    // One normal per vertex, in the same order.
    virtual Puntos normales() const = 0;

    double size;  // height along y
    double tile;
};

// A box one tile deep and wide and size high, its lowest corner at origen: six faces of four.
Puntos verticesCaja(const Punto& origen, double tile, double size);
Puntos normalesCaja();

}  // namespace cindral
