#pragma once
// The settings screen: seven rows, each a label and its value icon, and a back row.
#include <vector>

#include "MenuQuad.h"
#include "TextureLoader.h"

class SettingsMenu {
public:
    static constexpr int rows = 8;  // the seven settings and back

    explicit SettingsMenu(const TextureLoader& load);

    std::vector<MenuQuad> quads(int speed, bool wireframe, bool textures, bool smooth,
                                bool lighting, int lightDirection, int lightColour) const;
    void draw(int speed, bool wireframe, bool textures, bool smooth, bool lighting,
              int lightDirection, int lightColour) const;  // drawing layer
    // Acts on the selected row: changes its setting, or goes back to the main menu.
    void activate(int& screen, int& speed, bool& wireframe, bool& textures, bool& smooth,
                  bool& lighting, int& lightDirection, int& lightColour) const;

    unsigned title;
    unsigned labels[7];
    unsigned activeLabels[7];
    unsigned back, backActive;
    unsigned one, two, three, on, off;
    int selection = 0;
};
