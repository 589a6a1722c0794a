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
        {selection == MainMenuRow::Play ? playActive : play, -0.3f, 0.3f, -0.1f, 0.1f},
        {selection == MainMenuRow::Settings ? settingsActive : settings, -0.3f, 0.3f, -0.4f, -0.2f},
        {selection == MainMenuRow::Quit ? quitActive : quit, -0.3f, 0.3f, -0.8f, -0.6f},
    };
}

void MainMenu::draw(MenuPainter& painter) const { painter.quads(quads()); }

MainMenuRow below(MainMenuRow row) { return static_cast<MainMenuRow>((static_cast<int>(row) + 1) % MainMenu::rows); }

MainMenuRow above(MainMenuRow row) {
    return static_cast<MainMenuRow>((static_cast<int>(row) + MainMenu::rows - 1) % MainMenu::rows);
}
