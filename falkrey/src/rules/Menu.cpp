#include "Menu.h"

#include <algorithm>

#include "Tuning.h"

bool inside(const Rect& r, float x, float y) { return x > r.left && x < r.right && y > r.top && y < r.bottom; }

std::optional<MenuAction> menuHit(Screen screen, float x, float y, Settings& settings) {
    if (screen == Screen::MainMenu) {
        if (inside(areas::kMainSettings, x, y)) return MenuAction::Settings;
        if (inside(areas::kMainPlay, x, y)) return MenuAction::Play;
        if (inside(areas::kMainQuit, x, y)) return MenuAction::Quit;
        return std::nullopt;
    }
    if (screen == Screen::Win) return MenuAction::MainMenu;
    if (screen != Screen::Settings && screen != Screen::Pause) return std::nullopt;

    const MenuAction stay = screen == Screen::Settings ? MenuAction::Settings : MenuAction::Pause;
    const struct {
        const areas::Row& row;
        bool& flag;
    } rows[] = {
        {areas::kSpeed, settings.fast},
        {areas::kWireframe, settings.wireframe},
        {areas::kTextures, settings.textures},
        {areas::kShading, settings.smooth},
    };
    for (const auto& r : rows) {
        if (inside(r.row.right, x, y) || inside(r.row.left, x, y)) {
            r.flag = !r.flag;
            return stay;
        }
    }
    if (inside(areas::kBack, x, y)) return screen == Screen::Settings ? MenuAction::MainMenu : MenuAction::Play;
    return std::nullopt;
}

MarkerSpan progressMarker(float runnerX) {
    float m = static_cast<float>(runnerX * 0.6 / tuning::kWinX + 0.2);
    return {std::min(0.77f, m - 0.03f), std::min(0.83f, m + 0.03f)};
}
