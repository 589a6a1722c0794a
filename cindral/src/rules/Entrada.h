#pragma once
// Window and input events as the game sees them, and what each one does.
#include "Configuracion.h"
#include "Partida.h"

namespace cindral {

class Jugador;
class Nivel;

enum class Tecla { Otra, Q, F11, Espacio, Escape, Arriba, Abajo, P, Uno, Dos, Tres, O };

struct Evento {
    enum class Tipo { Cerrar, TeclaPulsada, TeclaSoltada, Movimiento, BotonPulsado, BotonSoltado, Rueda, Otro };
    Tipo tipo = Tipo::Otro;
    Tecla tecla = Tecla::Otra;  // keys; a press or an auto-repeat is TeclaPulsada
    double xrel = 0, yrel = 0;  // mouse motion
    bool izquierdo = false;     // the button is the left one
    int ruedaY = 0;
};

// What the platform has to do after an event.
struct Respuesta {
    bool escribirFin = false;       // write "FIN" on standard output
    bool pantallaCompleta = false;  // switch the window to p.enPantallaCompleta
};

// The first matching row of the input table wins.
Respuesta manejarEvento(Partida& p, Configuracion& c, const Jugador& jugador, const Nivel& nivel, const Evento& e);

// The selected pause-menu item's action.
void activarItem(Partida& p, Configuracion& c);

}  // namespace cindral
