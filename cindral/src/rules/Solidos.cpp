#include "Solidos.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>
#include <utility>

namespace cindral {

namespace {

// Lengths below this, relative to a solid's size, count as rounding: a model file's corners
// written with six digits stray from their faces' planes by a few millionths.
constexpr double kTolerancia = 1e-4;
// A solid of more faces than this is drawn whole: its test would cost more than it saves.
constexpr size_t kMaxCarasSolido = 512;

using Clave = std::tuple<double, double, double>;
Clave key(const Punto& p) { return {p.x, p.y, p.z}; }

double dot(const Punto& a, const Punto& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Newell's normal of a polygon, unnormalised.
Punto newell(const Puntos& ps) {
    Punto n;
    for (size_t i = 0; i < ps.size(); ++i) {
        const Punto& a = ps[i];
        const Punto& b = ps[(i + 1) % ps.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

int root(std::vector<int>& parent, int i) {
    while (parent[size_t(i)] != i) i = parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
    return i;
}

// Faces joined through shared edges; an edge used other than twice leaves its faces unclosed.
std::vector<int> groups(const Modelo& modelo, std::vector<bool>& closed) {
    const int n = int(modelo.caras.size());
    std::vector<int> parent(static_cast<size_t>(n));
    std::iota(parent.begin(), parent.end(), 0);
    std::map<std::pair<Clave, Clave>, std::vector<int>> edges;
    for (int f = 0; f < n; ++f) {
        const Puntos& ps = modelo.caras[size_t(f)].posiciones;
        for (size_t i = 0; i < ps.size(); ++i) {
            Clave a = key(ps[i]), b = key(ps[(i + 1) % ps.size()]);
            if (b < a) std::swap(a, b);
            edges[{a, b}].push_back(f);
        }
    }
    std::vector<bool> open(size_t(n), false);
    for (const auto& [edge, faces] : edges) {
        if (faces.size() != 2 || faces[0] == faces[1] || edge.first == edge.second) {
            for (int f : faces) open[size_t(f)] = true;
            continue;
        }
        parent[size_t(root(parent, faces[0]))] = root(parent, faces[1]);
    }
    std::vector<int> group(static_cast<size_t>(n));
    for (int f = 0; f < n; ++f) group[size_t(f)] = root(parent, f);
    closed.assign(size_t(n), true);
    for (int f = 0; f < n; ++f)
        if (open[size_t(f)] || modelo.caras[size_t(f)].posiciones.size() < 3) closed[size_t(group[size_t(f)])] = false;
    return group;
}

}  // namespace

Solidos buscarSolidos(const Modelo& modelo) {
    Solidos s;
    const size_t n = modelo.caras.size();
    s.solido.assign(n, -1);
    s.planos.assign(n, {});
    std::vector<bool> closed;
    const std::vector<int> group = groups(modelo, closed);
    std::map<int, std::vector<size_t>> members;
    for (size_t f = 0; f < n; ++f)
        if (closed[size_t(group[f])]) members[group[f]].push_back(f);
    for (const auto& [g, faces] : members) {
        Caja box;
        Punto centre;
        size_t corners = 0;
        for (size_t f : faces)
            for (const Punto& p : modelo.caras[f].posiciones) {
                box.incluir(p, p);
                centre = {centre.x + p.x, centre.y + p.y, centre.z + p.z};
                ++corners;
            }
        centre = {centre.x / double(corners), centre.y / double(corners), centre.z / double(corners)};
        const double size = std::max({box.max.x - box.min.x, box.max.y - box.min.y, box.max.z - box.min.z});
        const double tolerance = kTolerancia * size;
        bool convex = size > 0 && std::isfinite(size) && faces.size() <= kMaxCarasSolido;
        std::vector<Solidos::Plano> planes;
        for (size_t f : faces) {
            const Puntos& ps = modelo.caras[f].posiciones;
            Punto normal = newell(ps);
            const double length = std::sqrt(dot(normal, normal));
            if (!(length > 0)) {
                convex = false;
                break;
            }
            normal = {normal.x / length, normal.y / length, normal.z / length};
            double d = dot(normal, ps[0]);
            if (dot(normal, centre) > d) {  // point it away from the centre
                normal = {-normal.x, -normal.y, -normal.z};
                d = -d;
            }
            // Flat, with the centre well inside, and every corner of the solid on the inner side.
            bool ok = d - dot(normal, centre) > tolerance;
            for (const Punto& p : ps) ok = ok && std::fabs(dot(normal, p) - d) <= tolerance;
            for (size_t other : faces)
                for (const Punto& p : modelo.caras[other].posiciones) ok = ok && dot(normal, p) - d <= tolerance;
            if (!ok) {
                convex = false;
                break;
            }
            planes.push_back({normal, d});
        }
        if (!convex) continue;
        const int id = int(s.cajas.size());
        s.cajas.push_back(box);
        for (size_t i = 0; i < faces.size(); ++i) {
            s.solido[faces[i]] = id;
            s.planos[faces[i]] = planes[i];
        }
    }
    return s;
}

void carasOcultasModelo(const Solidos& s, const Punto& eye, double alcance, std::vector<bool>& ocultas) {
    ocultas.assign(s.solido.size(), false);
    std::vector<char> far(s.cajas.size());
    for (size_t i = 0; i < s.cajas.size(); ++i) far[i] = fueraDeAlcance(s.cajas[i], eye, alcance);
    for (size_t f = 0; f < s.solido.size(); ++f) {
        const int id = s.solido[f];
        if (id < 0 || !far[size_t(id)]) continue;
        const Caja& box = s.cajas[size_t(id)];
        const double size = std::max({box.max.x - box.min.x, box.max.y - box.min.y, box.max.z - box.min.z});
        // Strictly inside the face's plane, by more than rounding could move the eye.
        ocultas[f] = dot(s.planos[f].normal, eye) < s.planos[f].d - kTolerancia * size;
    }
}

}  // namespace cindral
