#pragma once
// The settings screen: seven rows, each a label and its value icon, and a back row.
#include <iterator>
#include <vector>

#include "MenuQuad.h"
#include "Screen.h"
#include "Settings.h"
#include "TextureLoader.h"

enum class SettingsRow { Speed, Wireframe, Textures, Smooth, Lighting, LightDirection, LightColour, Back };

class SettingsMenu {
public:
    static constexpr int rows = static_cast<int>(std::size(layout::kSettingsLabels));  // the settings and back
    static constexpr int settingRows = static_cast<int>(std::size(layout::kSettingsValues));
    static_assert(settingRows == rows - 1, "a value icon for every row but back");

    explicit SettingsMenu(const TextureLoader& load);

    std::vector<MenuQuad> quads(const Settings& settings) const;  // what draw shows, in order
    void draw(const Settings& settings, MenuPainter& painter) const;
    // Acts on the selected row: changes its setting, or goes back to the main menu.
    void activate(Screen& screen, Settings& settings) const;

    unsigned title;
    unsigned labels[settingRows];
    unsigned activeLabels[settingRows];
    unsigned back, backActive;
    unsigned one, two, three, on, off;
    SettingsRow selection = SettingsRow::Speed;
};

// The row below, from the last to the first, and the row above, from the first to the last.
SettingsRow below(SettingsRow row);
SettingsRow above(SettingsRow row);
