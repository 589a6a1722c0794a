#pragma once
// A shape of the course, standing on a cell or on another shape.
#include "Objeto.h"

namespace cindral {

enum class Forma { Prisma, Piramide };
// The primitive that a shape's drawing starts at a vertex (Ninguna: the current one goes on).
enum class Primitiva { Ninguna, Cuadrilateros, Triangulos };

class Obstaculo : public Objeto {
public:
    Obstaculo(double size, double tile, const Punto& p) : Objeto(size, tile), x(p.x), y(p.y), z(p.z) {}

    virtual Forma forma() const = 0;
    virtual Primitiva comienzaEn(int n) const = 0;
    // cubierto: another prism stands directly on this shape.
    virtual Punto coordenadaTextura(int n, bool cubierto) const = 0;
    // Front-face ambient reflectance (grey level) of the shape's material.
    virtual double ambiente() const = 0;

    Punto posicion() const { return {x, y, z}; }

    Obstaculo* above = nullptr;  // the shape stacked on this one
    double x, y, z;
};

}  // namespace cindral
