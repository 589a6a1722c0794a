#pragma once
// The menu screens' quads in GL immediate mode, over the whole window.
#include "MenuQuad.h"

class GlMenuPainter : public MenuPainter {
public:
    void quads(const std::vector<MenuQuad>& quads) override;
};
