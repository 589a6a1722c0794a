#pragma once
// Where the 2D screens put their images, in window pixels with y growing upwards, and the
// colours they tint them with. The drawing, the generator of the pictures and the tests
// all read these tables.
#include <array>

#include "Assets.h"
#include "Settings.h"

struct PixelRect {
    float x0, x1, y0, y1;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
};

struct ImageQuad {
    const char* image;
    PixelRect rect;
    float z;
};

// The colour a picture is multiplied by; alpha is always 1.
struct Tint {
    float r, g, b;
};
// Shows a picture as it is.
constexpr Tint kPlainTint{1, 1, 1};
// The menu background and the win screen at 70 % brightness.
constexpr Tint kDimTint{0.7f, 0.7f, 0.7f};
constexpr Tint kProgressBarTint{1, 0.1f, 0.1f};

constexpr PixelRect kWholeWindow{0, 640, 0, 480};

// The start menu, bottom to top: the dimmed background, the logo band, the prompt.
struct MenuLayer {
    ImageQuad quad;
    Tint tint;
    bool blended;
};
constexpr MenuLayer kMenuLayers[] = {
    {{assets::kMenu, kWholeWindow, 0}, kDimTint, false},
    {{assets::kLogo, {0, 640, 360, 480}, 1}, kPlainTint, true},
    {{assets::kPrompt, {80, 560, 25, 100}, 1}, kPlainTint, false},
};

// The red bar grows from the left end of the frame's place to its right end at the end of
// the level; the frame is drawn over it, a little nearer.
constexpr PixelRect kProgressPlace{400, 630, 450, 475};
constexpr float kProgressBarZ = 1;
constexpr ImageQuad kProgressFrame{assets::kProgressFrame, kProgressPlace, 0};
// Right end of the red bar at a distance run; not clamped, so a little past the frame in
// the last frame before the win screen.
float progressBarRight(float distance);

// The six indicators of the pause panel in the order they are drawn, each where its
// widest picture goes.
enum class Indicator { Speed, Textures, Wireframe, SmoothShading, Light, Camera };
constexpr int kIndicatorCount = 6;
constexpr PixelRect kIndicatorSlots[kIndicatorCount] = {
    {195, 232, 75, 101}, {195, 221, 44, 70}, {195, 221, 6, 32},
    {591, 617, 75, 101}, {428, 454, 44, 70}, {428, 454, 6, 32},
};
// The speed picture is this much wider for each step of the speed index.
constexpr float kSpeedIndicatorStep = 11;
constexpr PixelRect slot(Indicator i) { return kIndicatorSlots[static_cast<int>(i)]; }

// The panel's picture over the whole window, under the indicators.
constexpr ImageQuad kPausePanel{assets::kPausePanel, kWholeWindow, 0};
// The indicators' pictures and places for these settings, in the order of kIndicatorSlots.
std::array<ImageQuad, kIndicatorCount> pausePanelIndicators(const Settings& settings);

// Inside the panel's picture: a card with the title over the frozen run, and a settings strip
// along the bottom whose labels stand beside the indicators.
constexpr PixelRect kPauseCard{170, 470, 240, 360};
constexpr PixelRect kPauseTitle{170, 470, 288, 352};
constexpr PixelRect kPauseHint{170, 470, 254, 284};
constexpr float kPauseStripTop = 112;

// The win screen: its picture dimmed over the whole window.
constexpr ImageQuad kWinScreen{assets::kWin, kWholeWindow, 0};
