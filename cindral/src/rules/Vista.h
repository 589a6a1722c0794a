#pragma once
// What of the course a camera can see: boxes around runs of cells, tested against the view
// volume of a projection and model-view, so that a run wholly outside it is left undrawn.
#include <array>

#include "Nivel.h"

namespace cindral {

struct Caja {
    Punto min, max;
    bool vacia = true;  // holds nothing yet
    void incluir(const Punto& a, const Punto& b);
};

// A 4 x 4 matrix in OpenGL's column-major order.
using Matriz = std::array<double, 16>;
Matriz multiplicar(const Matriz& a, const Matriz& b);  // a · b

// Everything the shapes of cells desde to hasta - 1 of a lane cover, in the lane's coordinates.
Caja cajaCeldas(const Carril& carril, int desde, int hasta);

// True when the box lies wholly outside the view volume of clip (projection · model-view):
// all its corners beyond one of the six planes, widened a little, so that nothing of it can
// reach a pixel. A camera inside or behind the box never counts as outside.
bool fueraDeVista(const Matriz& clip, const Caja& caja);

}  // namespace cindral
