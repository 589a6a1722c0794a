#include "Jugador.h"

namespace cindral {

Punto Jugador::coordenadaTextura(int n) {
    static const Punto kCoords[4] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    return kCoords[n % 4];
}

Jugador crearJugador(const Nivel& nivel) {
    const Carril& lane0 = nivel.carriles[0];
    return Jugador(1.0, nivel.tile, {0, alturaPila(lane0, 0), 0}, &lane0);
}

}  // namespace cindral
