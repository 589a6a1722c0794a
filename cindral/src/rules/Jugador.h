#pragma once
// The player's cube.
#include "Nivel.h"
#include "Objeto.h"

namespace cindral {

class Jugador : public Objeto {
public:
    Jugador(double size, double tile, const Punto& posicion, const Carril* carril)
        : Objeto(size, tile), x(posicion.x), y(posicion.y), z(posicion.z), carril(carril) {}

    Puntos vertices(const Punto& posicion) const override { return verticesCaja(posicion, tile, size); }
    Puntos normales() const override { return normalesCaja(); }
    Punto posicion() const { return {x, y, z}; }
    void colocar(const Punto& p) {
        x = p.x;
        y = p.y;
        z = p.z;
    }

    // The cube's texture coordinates by vertex: (0, 0), (0, 1), (1, 1), (1, 0) on every face.
    static Punto coordenadaTextura(int n);

    double x, y, z;
    const Carril* carril;  // the lane whose cells the ground checks read
};

// The player of a new run: lane 0, feet on the first cell.
Jugador crearJugador(const Nivel& nivel);

}  // namespace cindral
