#include "MainMenu.h"

MainMenu::MainMenu(const TextureLoader& load)
    : logo(load("../texturas/hbze.png")),
      play(load("../texturas/play.png")),
      settings(load("../texturas/settings.png")),
      quit(load("../texturas/quit.png")),
      playActive(load("../texturas/playactive.png")),
      settingsActive(load("../texturas/settingsactive.png")),
      quitActive(load("../texturas/quitactive.png")) {}

std::vector<MenuQuad> MainMenu::quads() const {
    return {
        {logo, -1, 1, 0.1f, 1},
        {selection == 0 ? playActive : play, -0.3f, 0.3f, -0.1f, 0.1f},
        {selection == 1 ? settingsActive : settings, -0.3f, 0.3f, -0.4f, -0.2f},
        {selection == 2 ? quitActive : quit, -0.3f, 0.3f, -0.8f, -0.6f},
    };
}
