#pragma once
// A spike: a four-sided pyramid on a one-tile base.
#include "Obstaculo.h"

namespace cindral {

class Piramide : public Obstaculo {
public:
    using Obstaculo::Obstaculo;
    Puntos vertices(const Punto&) const override;
    Puntos normales() const override;
    Forma forma() const override { return Forma::Piramide; }
    // A quad primitive at the first vertex, then a new triangle at every n with n mod 3 = 1:
    // the base triangle of vertices 1 to 3 and the four sides.
    Primitiva comienzaEn(int n) const override;
    Punto coordenadaTextura(int n, bool cubierto) const override;
    double ambiente() const override { return 0.5; }

    // The slant angle of the side normals, which depends on where the pyramid stands.
    double theta() const;
};

}  // namespace cindral
