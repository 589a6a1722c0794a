#pragma once
// The 2D overlays drawn over the scene: the score line and the pause menu.
#include "Configuracion.h"
#include "Partida.h"
#include "Texturas.h"

namespace cindral {

void dibujarMenuPausa(const Partida& p, const Configuracion& c, const Texturas& t);
void dibujarPuntaje(int score, const Configuracion& c, const Texturas& t);

}  // namespace cindral
