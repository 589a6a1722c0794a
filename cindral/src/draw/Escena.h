#pragma once
// The 3D scene: the course, the player's cube and the hero model.
#include <GL/gl.h>

#include <vector>

#include "Configuracion.h"
#include "Jugador.h"
#include "Modelo.h"
#include "Nivel.h"
#include "Vista.h"

namespace cindral {

// The course never changes: each run of a few cells of a lane is compiled once, with its
// texture binds and without them (wireframe keeps the texture bound before), and a run wholly
// out of sight is not drawn.
struct TramoNivel {
    Caja caja;  // in the lane's own coordinates
    GLuint conTexturas = 0, sinTexturas = 0;
};
struct ListasNivel {
    std::vector<std::vector<TramoNivel>> carriles;
    // What drawing the whole course leaves bound and set: the last shape's texture and material.
    bool hayFormas = false;
    GLuint ultimaTextura = 0;
    float ultimoAmbiente = 0;
};
ListasNivel compilarNivel(const Nivel& nivel, GLuint prismTexture, GLuint pyramidTexture);
void dibujarNivel(const ListasNivel& listas, double progress, bool wireframe);

GLuint compilarModelo(const Modelo& modelo);
void dibujarModelo(GLuint lista, double progress);

void dibujarJugador(const Jugador& jugador, double rotation, ModoCamara modo, GLuint texture);

}  // namespace cindral
