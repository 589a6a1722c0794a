#include "Fisica.h"

#include <cmath>

#include "Jugador.h"
#include "Partida.h"

namespace cindral {

namespace {

bool esPrisma(const Obstaculo* o) { return o && o->forma() == Forma::Prisma; }

}  // namespace

Fisica& Fisica::instancia() {
    static Fisica physics;
    return physics;
}

double Fisica::suelo(const Jugador& j, double progress) const {
    const double p = progress / j.tile;
    if (p + 1 > kCeldas || !j.carril) return kSinApoyo;
    const Carril& lane = *j.carril;
    const double a = std::floor(p), b = std::floor(p + 1);
    const double ha = alturaPila(lane, a), hb = alturaPila(lane, b);
    const double y = j.y;
    if (ha == -1 && hb == -1) return kSinApoyo;
    if (hb > y) return kContactoFatal;
    if (hb == y && !esPrisma(cima(lane, b))) return kContactoFatal;
    if (ha >= y && !esPrisma(cima(lane, a))) return kContactoFatal;
    if (hb == y) return hb;
    if (ha == y) return ha;
    return kSinApoyo;
}

Alturas Fisica::alturas(const Carril& lane, double progress, double tile) const {
    const double p = progress / tile;
    if (p > kCeldas) return {-1, -1};
    const double current = alturaPila(lane, std::floor(p));
    if (p + 1 > kCeldas) return {-1, current};
    return {alturaPila(lane, std::floor(p + 1)), current};
}

Vuelo Fisica::paso(const Punto& P, const Punto& V, double t) const {
    const double gy = -kGravedad;
    return {{V.x, V.y + gy * t, V.z}, {P.x + V.x * t, P.y + V.y * t + 0.5 * gy * t * t, P.z + V.z * t}};
}

void actualizarJugador(Partida& p, Jugador& j, const Nivel& nivel) {
    const Fisica& f = Fisica::instancia();
    const double dt = p.pasoCuadro;
    p.resultadoSuelo = int(f.suelo(j, p.avance));
    if (!p.saltoIniciado && p.resultadoSuelo != kSinApoyo) {
        if (p.resultadoSuelo == kContactoFatal) {
            reiniciar(p, j, nivel);
            return;
        }
        p.velocidadVuelo.x = 0;
        p.velocidadVuelo.z = 0;
        const double r = p.rotacion;
        p.rotacion = r < 45 ? 0 : r < 135 ? 90 : r < 225 ? 180 : r < 315 ? 270 : 0;
        j.y = f.suelo(j, p.avance);
        return;
    }
    p.rotacion = std::fmod(p.rotacion + dt * kGiroPorAvance, 360);
    p.saltoIniciado = false;
    j.colocar(p.posicionVuelo);
    const Vuelo v = f.paso(p.posicionVuelo, p.velocidadVuelo, dt / kAvancePorTiempo);
    p.velocidadVuelo = v.velocidad;
    p.posicionVuelo = v.posicion;
    if (!j.carril) return;
    const Alturas h = f.alturas(*j.carril, p.avance, j.tile);
    if (h.actual != -1 && h.actual > p.posicionVuelo.y) p.posicionVuelo.y = h.actual;
    else if (h.siguiente != -1 && h.siguiente > p.posicionVuelo.y) p.posicionVuelo.y = h.siguiente;
}

namespace {

void lanzar(Partida& p, const Jugador& j, const Punto& velocity) {
    const Vuelo v = Fisica::instancia().paso(j.posicion(), velocity, p.pasoCuadro / kAvancePorTiempo);
    p.velocidadVuelo = v.velocidad;
    p.posicionVuelo = v.posicion;
    p.saltoIniciado = true;
}

}  // namespace

void iniciarSalto(Partida& p, const Jugador& j) { lanzar(p, j, {0, kVelocidadSalto, 0}); }

void cambiarCarril(Partida& p, const Jugador& j, int direccion) {
    lanzar(p, j, {0, kVelocidadSalto, direccion > 0 ? -kVelocidadLateral : kVelocidadLateral});
    p.lane += direccion > 0 ? 1 : -1;
}

void reiniciar(Partida& p, Jugador& j, const Nivel& nivel) {
    p.avance = 0;
    p.rotacion = 1;
    p.lane = 0;
    const Carril& lane0 = nivel.carriles[0];
    j.colocar({0, alturaPila(lane0, 0), 0});
    j.carril = &lane0;
}

void reiniciarSiCae(Partida& p, Jugador& j, const Nivel& nivel) {
    if (j.y < kFondo) reiniciar(p, j, nivel);
}

}  // namespace cindral
