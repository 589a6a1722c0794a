#include "Menu.h"

#include <algorithm>

bool inside(const Rect& r, float x, float y) {
    return x > r.left && x < r.right && y > r.top && y < r.bottom;
}

std::optional<MenuAction> menuHit(int state, float x, float y, Settings& settings) {
    if (state == kMainMenu) {
        if (inside(areas::kMainSettings, x, y)) return kActionSettings;
        if (inside(areas::kMainPlay, x, y)) return kActionPlay;
        if (inside(areas::kMainQuit, x, y)) return kActionQuit;
        return std::nullopt;
    }
    if (state == kWin) return kActionMainMenu;
    if (state != kSettings && state != kPause) return std::nullopt;

    const MenuAction stay = state == kSettings ? kActionSettings : kActionPause;
    const struct { const areas::Row& row; bool& flag; } rows[] = {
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
    if (inside(areas::kBack, x, y)) return state == kSettings ? kActionMainMenu : kActionPlay;
    return std::nullopt;
}

MarkerSpan progressMarker(float runnerX) {
    float m = static_cast<float>(runnerX * 0.6 / 235 + 0.2);
    return {std::min(0.77f, m - 0.03f), std::min(0.83f, m + 0.03f)};
}
