#pragma once
// The 3D scene: the course, the player's cube and the hero model.
#include <GL/gl.h>

#include "Configuracion.h"
#include "Jugador.h"
#include "Modelo.h"
#include "Nivel.h"

namespace cindral {

// The course never changes: each lane is compiled once, with its texture binds and without
// them (wireframe keeps the texture bound before).
struct ListasNivel {
    GLuint base = 0;  // lane k textured at base + k, untextured at base + lanes + k
    int lanes = 0;
};
ListasNivel compilarNivel(const Nivel& nivel, GLuint prismTexture, GLuint pyramidTexture);
void dibujarNivel(const ListasNivel& listas, double progress, bool wireframe);

GLuint compilarModelo(const Modelo& modelo);
void dibujarModelo(GLuint lista, double progress);

void dibujarJugador(const Jugador& jugador, double rotation, ModoCamara modo, GLuint texture);

}  // namespace cindral
