#pragma once
// The 3D scene: the course, the player's cube and the hero model.
#include <GL/gl.h>

#include <vector>

#include "Configuracion.h"
#include "Jugador.h"
#include "Modelo.h"
#include "Nivel.h"
#include "Solidos.h"
#include "Vista.h"

namespace cindral {

// The course never changes: each lane's shapes are laid out once in vertex arrays, in drawing
// order. Each frame draws only the runs of cells in sight, and of their blocks only the faces
// the eye can see (all of them in wireframe, where hidden edges show).
struct PrimitivaNivel {
    GLenum mode;   // GL_QUADS or GL_TRIANGLES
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
DibujoNivel compilarNivel(const Nivel& nivel, GLuint texturaPrisma, GLuint texturaPiramide);
void dibujarNivel(const DibujoNivel& dibujo, double progress, bool wireframe);

// The hero: every face in a display list for wireframe; in vertex arrays, one polygon per face,
// for the filled looks, which draw only the faces the eye can see.
struct DibujoModelo {
    GLuint lista = 0;
    std::vector<float> posiciones, normales, texturas;
    std::vector<GLint> primeros;   // per face: its first vertex in the arrays
    std::vector<GLsizei> cuentas;  // per face: its corners
    Solidos solidos;
    Caja caja;  // around every corner
};
DibujoModelo compilarModelo(const Modelo& modelo);
void dibujarModelo(const DibujoModelo& dibujo, double progress, bool wireframe);

// Of the cube, seen from outside, only the faces turned to the eye (all of them in wireframe).
void dibujarJugador(const Jugador& jugador, double rotation, ModoCamara modo, bool wireframe, GLuint texture);

}  // namespace cindral
