#pragma once
// Every texture of the game, read with FreeImage and uploaded once as mipmaps.
#include <GL/gl.h>

#include <array>
#include <string>

namespace cindral {

// Larger pictures are refused from their header, before any pixel is decoded.
constexpr unsigned kMaxImageSide = 8192;

struct Texturas {
    GLuint prismaTierra = 0, metal = 0, jugador = 0, player = 0, crashFont = 0, controles = 0;
    std::array<GLuint, 11> pausa{};  // in the order of assets::kPausa
};

// Loads every texture; a file that cannot be read gives the name 0 and a line on standard error.
Texturas cargarTexturas();

}  // namespace cindral
