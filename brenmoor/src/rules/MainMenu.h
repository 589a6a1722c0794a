#pragma once
// The title screen: the logo and the play, settings and quit buttons.
#include <vector>

#include "MenuQuad.h"
#include "TextureLoader.h"

class MainMenu {
public:
    static constexpr int rows = 3;

    explicit MainMenu(const TextureLoader& load);
    std::vector<MenuQuad> quads() const;  // what draw shows, in order
    void draw(MenuPainter& painter) const;

    unsigned logo, play, settings, quit, playActive, settingsActive, quitActive;
    int selection = 0;  // 0 play, 1 settings, 2 quit
};
