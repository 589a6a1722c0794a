#pragma once
// Every texture of the game, read with FreeImage and uploaded once as mipmaps.
#include <GL/gl.h>

#include <array>
#include <string>

namespace cindral {

struct Texturas {
    GLuint prismaTierra = 0, metal = 0, jugador = 0, player = 0, crashFont = 0, controles = 0;
    std::array<GLuint, 11> pausa{};  // in the order of assets::kPausa
};

// Loads every texture; a file that cannot be read, or a picture too large to decode, gives the
// name 0 and a line on standard error.
Texturas cargarTexturas();

}  // namespace cindral
