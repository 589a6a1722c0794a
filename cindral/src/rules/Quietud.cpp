/*
 * Flattens the loop state, the settings and the player's position into one list of numbers per
 * frame and compares it with the list kept from the frame before. The first call has nothing kept,
 * so it answers false.
 */
#include "Quietud.h"

namespace cindral {

namespace {

// Everything the next frame's update and drawing read; the frame step is left out, since only a
// flight uses it, and a flight is never still.
std::vector<double> huella(const Partida& p, const Configuracion& c, const Jugador& j) {
    std::vector<double> h = {p.avance,
                             double(p.pausado),
                             double(p.menuOculto),
                             double(p.seleccion),
                             double(p.lane),
                             double(p.resultadoSuelo),
                             double(p.saltoIniciado),
                             p.rotacion,
                             double(p.enPantallaCompleta),
                             double(c.alambre),
                             double(c.modoCamara),
                             double(c.sombreadoPlano),
                             double(c.texturas),
                             double(c.nivelVelocidad),
                             c.longitudBaldosa,
                             j.x,
                             j.y,
                             j.z};
    for (const Punto& q : {p.posicionVuelo, p.velocidadVuelo, p.ojo, p.centro}) h.insert(h.end(), {q.x, q.y, q.z});
    return h;
}

}  // namespace

bool Quietud::registrarCuadro(const Partida& p, const Configuracion& c, const Jugador& j) {
    std::vector<double> now = huella(p, c, j);
    // Both negative results are ruled out by name; a height of 0 counts as standing.
    const bool standing = p.resultadoSuelo != kSinApoyo && p.resultadoSuelo != kContactoFatal && !p.saltoIniciado;
    const bool still = p.pausado && !p.salir && standing && now == anterior_;
    // Kept on every call, even a moving one, so the comparison reaches back exactly one frame: the
    // frame that pauses differs in pausado, the next unchanged one can give true.
    anterior_ = std::move(now);
    return still;
}

}  // namespace cindral
