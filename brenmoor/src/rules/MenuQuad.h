#pragma once
// A textured quad of a menu screen, in normalised device coordinates, and the painter that
// shows a screen of them.
#include <vector>

#include "ScreenLayout.h"

struct MenuQuad {
    unsigned texture;
    float left, right, bottom, top;
};

inline MenuQuad quadOf(unsigned texture, const MenuArea& a) { return {texture, a.left, a.right, a.bottom, a.top}; }

// Implemented by the drawing layer.
class MenuPainter {
public:
    virtual ~MenuPainter() = default;
    // Clears the window and draws the quads over it in order, filled.
    virtual void quads(const std::vector<MenuQuad>& quads) = 0;
};
