#include "Vista.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cindral {

namespace {

// The view volume is widened on every side: across by a hundredth of the window (several
// pixels), in depth by a few units at the far plane and a hair at the near one, so that a box
// beyond it is out of sight whatever rounding the drawing does.
constexpr double kHolgura[3] = {1.02, 1.02, 1.0001};

// An eye this close to a face's plane may see it edge-on either way.
constexpr double kFilo = 1e-6;
// The near plane's reach, with room for the rounding of the eye read back from the drawing.
constexpr double kMargenCercano = 1.25;

// Of the model-view's linear part.
double determinante(const Matriz& m) {
    return m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) +
           m[8] * (m[1] * m[6] - m[5] * m[2]);
}

bool sameLevel(const Obstaculo& a, const Obstaculo& b) { return a.y == b.y && a.size == b.size; }

// The prism of a cell's stack that spans the same heights as o, if any.
const Obstaculo* prismaAlNivelDe(const Carril& carril, int celda, const Obstaculo& o) {
    if (celda < 0 || celda >= int(carril.size())) return nullptr;
    for (const Obstaculo* n = carril[size_t(celda)]; n; n = n->above)
        if (n->forma() == Forma::Prisma && sameLevel(*n, o) && n->tile == o.tile && n->z == o.z) return n;
    return nullptr;
}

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

Caja cajaForma(const Obstaculo& o) {
    Caja caja;
    caja.incluir(o.posicion(), {o.x + o.tile, o.y + o.size, o.z + o.tile});
    return caja;
}

Caja cajaCeldas(const Carril& carril, int desde, int hasta) {
    Caja caja;
    for (int i = std::max(desde, 0); i < std::min(hasta, int(carril.size())); ++i)
        for (const Obstaculo* o = carril[size_t(i)]; o; o = o->above) {
            const Caja c = cajaForma(*o);
            caja.incluir(c.min, c.max);
        }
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
            c[row] = clip[size_t(row)] * p[0] + clip[size_t(4 + row)] * p[1] + clip[size_t(8 + row)] * p[2] +
                     clip[size_t(12 + row)];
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

Punto ojo(const Matriz& m) {
    // The eye is the point the model-view sends to the origin: solve R·p = -t.
    const double a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    const double det = determinante(m);
    if (det == 0) return {std::numeric_limits<double>::quiet_NaN(), 0, 0};
    const double tx = -m[12], ty = -m[13], tz = -m[14];
    return {(tx * (e * i - f * h) - b * (ty * i - f * tz) + c * (ty * h - e * tz)) / det,
            (a * (ty * i - f * tz) - tx * (d * i - f * g) + c * (d * tz - ty * g)) / det,
            (a * (e * tz - ty * h) - b * (d * tz - ty * g) + tx * (d * h - e * g)) / det};
}

double alcancePlanoCercano(const Matriz& p) {
    const double unbounded = std::numeric_limits<double>::infinity();
    if (p[11] != -1 || p[15] != 0 || p[10] == 1 || p[0] == 0 || p[5] == 0) return unbounded;
    const double near = p[14] / (p[10] - 1);
    const double halfWidth = near * (1 + std::fabs(p[8])) / std::fabs(p[0]);
    const double halfHeight = near * (1 + std::fabs(p[9])) / std::fabs(p[5]);
    const double reach = std::sqrt(near * near + halfWidth * halfWidth + halfHeight * halfHeight);
    return std::isfinite(reach) && near > 0 ? reach : unbounded;
}

bool lejos(const Caja& c, const Punto& eye, double margen) {
    if (std::isnan(eye.x) || std::isnan(eye.y) || std::isnan(eye.z)) return false;
    return eye.x < c.min.x - margen || eye.x > c.max.x + margen || eye.y < c.min.y - margen ||
           eye.y > c.max.y + margen || eye.z < c.min.z - margen || eye.z > c.max.z + margen;
}

bool fueraDeAlcance(const Caja& caja, const Punto& eye, double alcance) {
    return lejos(caja, eye, alcance * kMargenCercano);
}

double escalaMinima(const Matriz& m) {
    // The smallest singular value is at least |det| over the square of the largest, which the
    // sum of squares bounds.
    double squares = 0;
    for (size_t col = 0; col < 3; ++col)
        for (size_t row = 0; row < 3; ++row) squares += m[col * 4 + row] * m[col * 4 + row];
    return squares > 0 ? std::fabs(determinante(m)) / squares : 0;
}

Vecinos vecinosCompartidos(const Carril& carril, int celda, const Obstaculo& o) {
    Vecinos v{};
    if (o.forma() != Forma::Prisma) return v;
    // Below and above in the stack: the whole footprint is shared.
    const Obstaculo* below = nullptr;
    for (const Obstaculo* n = celda >= 0 && celda < int(carril.size()) ? carril[size_t(celda)] : nullptr; n && n != &o;
         n = n->above)
        below = n;
    if (below && below->forma() == Forma::Prisma) v[1] = below;
    if (o.above && o.above->forma() == Forma::Prisma) v[3] = o.above;
    // Beside it along the lane: only a block of the same heights shares the whole face.
    v[4] = prismaAlNivelDe(carril, celda - 1, o);
    v[5] = prismaAlNivelDe(carril, celda + 1, o);
    return v;
}

unsigned carasOcultas(const Caja& box, const std::array<Caja, 6>& vecinos, const Punto& eye, double alcance) {
    // Strictly on one side of each face's plane, by more than rounding could move the eye.
    const bool inner[6] = {eye.z > box.min.z + kFilo, eye.y > box.min.y + kFilo, eye.z < box.max.z - kFilo,
                           eye.y<box.max.y - kFilo, eye.x> box.min.x + kFilo, eye.x < box.max.x - kFilo};
    const bool outer[6] = {
        eye.z<box.min.z - kFilo, eye.y<box.min.y - kFilo, eye.z> box.max.z + kFilo, eye.y> box.max.y + kFilo,
        eye.x<box.min.x - kFilo, eye.x> box.max.x + kFilo};
    const bool farFromIt = fueraDeAlcance(box, eye, alcance);
    unsigned hidden = 0;
    for (size_t f = 0; f < 6; ++f) {
        // Turned away: the box's own nearer faces cover it. Shared and seen from outside: the
        // neighbour, standing on the eye's side, covers it.
        const Caja& n = vecinos[f];
        if ((inner[f] && farFromIt) || (outer[f] && !n.vacia && fueraDeAlcance(n, eye, alcance))) hidden |= 1u << f;
    }
    return hidden;
}

unsigned carasOcultas(const Obstaculo& o, const Vecinos& vecinos, const Punto& eye, double alcance) {
    if (o.forma() != Forma::Prisma) return 0;
    std::array<Caja, 6> boxes;
    for (size_t f = 0; f < 6; ++f)
        if (vecinos[f]) boxes[f] = cajaForma(*vecinos[f]);
    return carasOcultas(cajaForma(o), boxes, eye, alcance);
}

}  // namespace cindral
