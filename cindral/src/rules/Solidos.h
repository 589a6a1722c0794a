#pragma once
// The closed convex solids of a model (boxes, spheres, cylinders): faces that share their edges
// two by two and have the whole solid on one side. Seen from outside, a solid's faces turned
// away from the eye lie behind its nearer ones.
#include <vector>

#include "Modelo.h"
#include "Vista.h"

namespace cindral {

struct Solidos {
    struct Plano {
        Punto normal;  // unit, pointing out of the solid
        double d;      // normal · p = d on the face
    };
    std::vector<int> solido;    // per face of the model: its solid, or -1 when it bounds none
    std::vector<Plano> planos;  // per face of a solid
    std::vector<Caja> cajas;    // per solid: around all its corners
};

Solidos buscarSolidos(const Modelo& modelo);

// Per face of the model, whether the eye cannot see it: a face of a solid turned away from the
// eye, while the eye is farther than alcance from the solid (so that the near plane cannot cut
// it open).
void carasOcultasModelo(const Solidos& solidos, const Punto& eye, double alcance, std::vector<bool>& ocultas);

}  // namespace cindral
