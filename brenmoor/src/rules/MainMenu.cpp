#include "MainMenu.h"

#include "Assets.h"
#include "ScreenLayout.h"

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
        quadOf(logo, layout::kLogo),
        quadOf(selection == MainMenuRow::Play ? playActive : play, layout::kMainButtons[0]),
        quadOf(selection == MainMenuRow::Settings ? settingsActive : settings, layout::kMainButtons[1]),
        quadOf(selection == MainMenuRow::Quit ? quitActive : quit, layout::kMainButtons[2]),
    };
}

void MainMenu::draw(MenuPainter& painter) const { painter.quads(quads()); }

MainMenuRow below(MainMenuRow row) { return static_cast<MainMenuRow>((static_cast<int>(row) + 1) % MainMenu::rows); }

MainMenuRow above(MainMenuRow row) {
    return static_cast<MainMenuRow>((static_cast<int>(row) + MainMenu::rows - 1) % MainMenu::rows);
}
