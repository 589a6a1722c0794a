#pragma once
// When the next frame would draw the very picture already on screen, so that the loop can wait
// for input instead of drawing it again.
#include <vector>

#include "Configuracion.h"
#include "Jugador.h"
#include "Partida.h"

namespace cindral {

class Quietud {
public:
    // Called after each frame: true when the next one would draw the same picture. That is so
    // while paused with the player standing, once a whole frame has changed nothing the picture
    // is made of (the camera is placed from the player before the update moves it).
    bool registrarCuadro(const Partida& p, const Configuracion& c, const Jugador& j);

private:
    std::vector<double> anterior_;
};

}  // namespace cindral
