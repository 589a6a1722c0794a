#include "Vista.h"

#include <algorithm>

namespace cindral {

namespace {

// The view volume is widened on every side: across by a hundredth of the window (several
// pixels), in depth by a few units at the far plane and a hair at the near one, so that a box
// beyond it is out of sight whatever rounding the drawing does.
constexpr double kHolgura[3] = {1.02, 1.02, 1.0001};

}  // namespace

void Caja::incluir(const Punto& a, const Punto& b) {
    if (vacia) {
        min = a;
        max = b;
        vacia = false;
        return;
    }
    min = {std::min(min.x, a.x), std::min(min.y, a.y), std::min(min.z, a.z)};
    max = {std::max(max.x, b.x), std::max(max.y, b.y), std::max(max.z, b.z)};
}

Matriz multiplicar(const Matriz& a, const Matriz& b) {
    Matriz m{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += a[size_t(k * 4 + row)] * b[size_t(col * 4 + k)];
            m[size_t(col * 4 + row)] = sum;
        }
    return m;
}

Caja cajaCeldas(const Carril& carril, int desde, int hasta) {
    Caja caja;
    for (int i = std::max(desde, 0); i < std::min(hasta, int(carril.size())); ++i)
        for (const Obstaculo* o = carril[size_t(i)]; o; o = o->above)
            caja.incluir(o->posicion(), {o->x + o->tile, o->y + o->size, o->z + o->tile});
    return caja;
}

bool fueraDeVista(const Matriz& clip, const Caja& caja) {
    if (caja.vacia) return true;
    // For each plane, a bit per corner that lies beyond it: x > w, x < -w, y > w, y < -w, z > w, z < -w.
    unsigned beyondAll = 0x3f;
    for (int corner = 0; corner < 8 && beyondAll; ++corner) {
        const double p[3] = {corner & 1 ? caja.max.x : caja.min.x, corner & 2 ? caja.max.y : caja.min.y,
                             corner & 4 ? caja.max.z : caja.min.z};
        double c[4];
        for (int row = 0; row < 4; ++row)
            c[row] = clip[size_t(row)] * p[0] + clip[size_t(4 + row)] * p[1] + clip[size_t(8 + row)] * p[2] + clip[size_t(12 + row)];
        unsigned beyond = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const double w = kHolgura[axis] * c[3];
            if (c[axis] > w) beyond |= 1u << (2 * axis);
            if (c[axis] < -w) beyond |= 2u << (2 * axis);
        }
        beyondAll &= beyond;
    }
    return beyondAll != 0;
}

}  // namespace cindral
