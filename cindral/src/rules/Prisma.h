#pragma once
// A block: a box of earth with grass on top.
#include "Obstaculo.h"

namespace cindral {

class Prisma : public Obstaculo {
public:
    using Obstaculo::Obstaculo;
    Puntos vertices(const Punto&) const override { return verticesCaja(posicion(), tile, size); }
    Puntos normales() const override { return normalesCaja(); }
    Forma forma() const override { return Forma::Prisma; }
    Primitiva comienzaEn(int n) const override { return n % 4 == 0 ? Primitiva::Cuadrilateros : Primitiva::Ninguna; }
    Punto coordenadaTextura(int n, bool cubierto) const override;
    double ambiente() const override { return 0.2; }
};

}  // namespace cindral
