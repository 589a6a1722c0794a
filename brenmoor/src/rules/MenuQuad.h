#pragma once
// A textured quad of a menu screen, in normalised device coordinates.
#include <vector>

struct MenuQuad {
    unsigned texture;
    float left, right, bottom, top;
};

// Draws the quads over the whole window, filled, after clearing it (drawing layer).
void drawMenuQuads(const std::vector<MenuQuad>& quads);
