#pragma once
// The title screen: the logo and the play, settings and quit buttons.
#include <iterator>
#include <vector>

#include "MenuQuad.h"
#include "TextureLoader.h"

enum class MainMenuRow { Play, Settings, Quit };

class MainMenu {
public:
    static constexpr int rows = static_cast<int>(std::size(layout::kMainButtons));

    explicit MainMenu(const TextureLoader& load);
    std::vector<MenuQuad> quads() const;  // what draw shows, in order
    void draw(MenuPainter& painter) const;

    unsigned logo, play, settings, quit, playActive, settingsActive, quitActive;
    MainMenuRow selection = MainMenuRow::Play;
};

// The row below, from the last to the first, and the row above, from the first to the last.
MainMenuRow below(MainMenuRow row);
MainMenuRow above(MainMenuRow row);
