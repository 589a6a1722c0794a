#pragma once
// The player's motion: ground checks, cell heights, ballistic flight, and the per-frame update,
// jumps, lane changes and reset that use them.
#include "Nivel.h"
#include "Objeto.h"
#include "Tuning.h"

namespace cindral {

class Jugador;
struct Partida;

struct Alturas {
    double siguiente, actual;  // stack heights of the next cell and the one under the player
};
struct Vuelo {
    Punto velocidad, posicion;
};

class Fisica {
public:
    static Fisica& instancia();

    // -1 unsupported, -2 fatal contact, otherwise the supporting height. Support exists only
    // while the feet stand exactly at a stack height.
    double suelo(const Jugador& jugador, double progress) const;
    Alturas alturas(const Carril& carril, double progress, double tile) const;
    Vuelo paso(const Punto& posicion, const Punto& velocidad, double t) const;
};

// One frame of the player: landing or standing, flight, or reset after a fatal contact.
void actualizarJugador(Partida& p, Jugador& jugador, const Nivel& nivel);
void iniciarSalto(Partida& p, const Jugador& jugador);
// direccion +1 goes to the next lane (towards -z), -1 to the previous one.
void cambiarCarril(Partida& p, const Jugador& jugador, int direccion);
// Back to the course start; the flight state is kept.
void reiniciar(Partida& p, Jugador& jugador, const Nivel& nivel);
// A fall below the course ends the run.
void reiniciarSiCae(Partida& p, Jugador& jugador, const Nivel& nivel);

}  // namespace cindral
