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

// The course never changes: each lane's shapes are laid out once in vertex arrays, in drawing
// order. Each frame draws only the runs of cells in sight, and of their blocks only the faces
// the eye can see (all of them in wireframe, where hidden edges show).
struct PrimitivaNivel {
    GLenum mode;  // GL_QUADS or GL_TRIANGLES
    GLuint first;  // its first vertex in the lane's arrays
    int face;      // the block face it is, or -1
};
struct FormaNivel {
    const Obstaculo* forma;
    Vecinos vecinos;
    GLuint texture;
    float ambient;
    std::vector<PrimitivaNivel> primitivas;
};
struct TramoNivel {
    Caja caja;            // in the lane's own coordinates
    size_t desde, hasta;  // its shapes in the lane's list
};
struct CarrilNivel {
    std::vector<float> posiciones, normales, texturas;
    std::vector<FormaNivel> formas;
    std::vector<TramoNivel> tramos;
};
struct DibujoNivel {
    std::vector<CarrilNivel> carriles;
    const FormaNivel* ultima = nullptr;  // whose texture and material drawing the course leaves
};
DibujoNivel compilarNivel(const Nivel& nivel, GLuint prismTexture, GLuint pyramidTexture);
void dibujarNivel(const DibujoNivel& dibujo, double progress, bool wireframe);

GLuint compilarModelo(const Modelo& modelo);
void dibujarModelo(GLuint lista, double progress);

void dibujarJugador(const Jugador& jugador, double rotation, ModoCamara modo, GLuint texture);

}  // namespace cindral
