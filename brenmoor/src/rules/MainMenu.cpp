#include "MainMenu.h"

#include "Assets.h"

MainMenu::MainMenu(const TextureLoader& load)
    : logo(load(assets::kLogo)),
      play(load(assets::kPlayButton)),
      settings(load(assets::kSettingsButton)),
      quit(load(assets::kQuitButton)),
      playActive(load(assets::kPlayButtonActive)),
      settingsActive(load(assets::kSettingsButtonActive)),
      quitActive(load(assets::kQuitButtonActive)) {}

std::vector<MenuQuad> MainMenu::quads() const {
    return {
        {logo, -1, 1, 0.1f, 1},
        {selection == 0 ? playActive : play, -0.3f, 0.3f, -0.1f, 0.1f},
        {selection == 1 ? settingsActive : settings, -0.3f, 0.3f, -0.4f, -0.2f},
        {selection == 2 ? quitActive : quit, -0.3f, 0.3f, -0.8f, -0.6f},
    };
}

void MainMenu::draw(MenuPainter& painter) const { painter.quads(quads()); }
