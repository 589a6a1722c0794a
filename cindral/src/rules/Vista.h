#pragma once
// What of the course a camera can see: boxes around runs of cells, tested against the view
// volume of a projection and model-view, so that a run wholly outside it is left undrawn; and
// the faces of the blocks that a camera outside them cannot see.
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
Caja cajaForma(const Obstaculo& o);

// True when the box lies wholly outside the view volume of clip (projection · model-view):
// all its corners beyond one of the six planes, widened a little, so that nothing of it can
// reach a pixel. A camera inside or behind the box never counts as outside.
bool fueraDeVista(const Matriz& clip, const Caja& caja);

// The eye of a model-view (an affine map), in the coordinates the model-view maps from.
Punto ojo(const Matriz& modelview);
// How far from the eye the near plane of a perspective projection reaches (its corners); a box
// farther than that is never cut open by it. Unbounded for any other projection.
double alcancePlanoCercano(const Matriz& projection);
// The eye lies outside the box widened by margen on every side.
bool lejos(const Caja& caja, const Punto& eye, double margen);
// The eye is far enough from the box that a near plane of that reach cannot cut into it, with
// room for the rounding of an eye read back from the drawing.
bool fueraDeAlcance(const Caja& caja, const Punto& eye, double alcance);
// A lower bound of how much the model-view can shrink a length: a reach in the eye's units is
// at most reach / escalaMinima in the model's.
double escalaMinima(const Matriz& modelview);

// The faces of a block as its box draws them: 0 z-, 1 y-, 2 z+, 3 y+, 4 x-, 5 x+. A face shared
// with a neighbour is the same rectangle as a face of the block beside, above or below it.
using Vecinos = std::array<const Obstaculo*, 6>;
// For cell celda of a lane and one block of its stack, the block that shares each face; none
// for a face of its own and for every face of a pyramid.
Vecinos vecinosCompartidos(const Carril& carril, int celda, const Obstaculo& o);
// A bit per face of the block that the eye cannot see: faces turned away from it, and shared
// faces whose neighbour stands between them and the eye; each only while the eye is farther
// than alcance from the block that hides it, so that the near plane cannot cut that block
// open. Pyramids, which are not closed, hide nothing.
unsigned carasOcultas(const Obstaculo& o, const Vecinos& vecinos, const Punto& eye, double alcance);
// The same for any closed box drawn as a block is, with the boxes beside it (empty for none).
unsigned carasOcultas(const Caja& caja, const std::array<Caja, 6>& vecinos, const Punto& eye, double alcance);

}  // namespace cindral
