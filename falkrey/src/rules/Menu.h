#pragma once
// The picture menus' click areas, the settings they toggle and the progress bar's layout.
#include <optional>

#include "Settings.h"

// What the loop shows and runs.
enum class Screen { MainMenu, Settings, Pause, Playing, Win };

// What a click asks for.
enum class MenuAction {
    Play,      // start the music, play
    Settings,  // the settings screen (stop sounds)
    Quit,
    MainMenu,  // stop sounds
    Pause,     // the pause screen (stop sounds)
};

// A click at window pixels (x, y), y downwards, on the screen shown. A click on a
// settings row toggles its flag first. Bounds are strict: a click on one misses.
std::optional<MenuAction> menuHit(Screen screen, float x, float y, Settings& settings);

struct Rect {
    float left, top, right, bottom;
};
bool inside(const Rect& r, float x, float y);

// The click areas, in window pixels of the 640 x 480 window. The menu pictures paint
// their buttons over exactly these.
namespace areas {
constexpr Rect kMainSettings{170, 265, 470, 315};
constexpr Rect kMainPlay{230, 175, 410, 220};
constexpr Rect kMainQuit{230, 360, 410, 400};
// Each settings row has two buttons that toggle the same flag.
struct Row {
    Rect right, left;
};
constexpr Row kSpeed{{575, 92, 615, 127}, {325, 92, 365, 127}};
constexpr Row kWireframe{{575, 150, 615, 183}, {400, 150, 435, 183}};
constexpr Row kTextures{{575, 208, 615, 240}, {400, 208, 435, 240}};
constexpr Row kShading{{575, 262, 615, 290}, {130, 262, 165, 290}};
constexpr Rect kBack{245, 360, 395, 405};
// Where the settings pictures paint a row's value: between its arrows, this far from each.
constexpr float kValueGap = 7;
constexpr Rect valueArea(const Row& row) {
    return {row.left.right + kValueGap, row.right.top, row.right.left - kValueGap, row.right.bottom};
}
}  // namespace areas

// The four strips of the settings screen, as fractions of the window height from the
// top: speed, wireframe, textures, shading.
constexpr float kStripEdges[5] = {0.0f, 0.294f, 0.4159f, 0.5372f, 1.0f};

// The progress bar and its marker's top and bottom, as fractions of the window, y downwards.
constexpr Rect kProgressBar{0.2f, 0.05f, 0.8f, 0.07f};
constexpr float kMarkerTop = 0.02f, kMarkerBottom = 0.1f;

// The progress marker's left and right edge as fractions of the window width.
struct MarkerSpan {
    float left, right;
};
MarkerSpan progressMarker(float runnerX);
