#pragma once
// Where each picture of the two menu screens stands, in normalised device coordinates (x and y
// from -1 at the left and bottom to 1), and where the playing screen's texts stand, in window
// pixels: read by the screens that draw them, the generator that paints the pictures to their
// shape, and the tests.

struct MenuArea {
    float left, right, bottom, top;
};

enum class HudFont { Large, Small };  // Times Roman 24 and 9 by 15

// A text of the playing screen: its words (a number may follow), colour, the lower-left corner
// of its first letter in window pixels with y upwards, and its font.
struct HudLine {
    const char* words;
    float r, g, b;
    int x, y;
    HudFont font;
};

namespace layout {

// The window the screens are laid out in.
inline constexpr int kWindowWidth = 640;
inline constexpr int kWindowHeight = 480;

inline constexpr MenuArea kLogo{-1, 1, 0.1f, 1};
// Play, settings and quit.
inline constexpr MenuArea kMainButtons[] = {
    {-0.3f, 0.3f, -0.1f, 0.1f},
    {-0.3f, 0.3f, -0.4f, -0.2f},
    {-0.3f, 0.3f, -0.8f, -0.6f},
};

inline constexpr MenuArea kSettingsTitle{-1, 1, 0.6f, 1};
// The label of each settings row in row order, back last.
inline constexpr MenuArea kSettingsLabels[] = {
    {-0.3f, 0, 0.5f, 0.6f},  {-0.3f, 0, 0.35f, 0.45f},   {-0.3f, 0, 0.2f, 0.3f},   {-0.3f, 0, 0.05f, 0.15f},
    {-0.3f, 0, -0.1f, 0.0f}, {-0.3f, 0, -0.25f, -0.15f}, {-0.3f, 0, -0.4f, -0.3f}, {-0.3f, 0, -0.7f, -0.6f},
};
// The value icon of each of the seven settings, beside its label.
inline constexpr MenuArea kSettingsValues[] = {
    {0.3f, 0.4f, 0.5f, 0.6f},  {0.3f, 0.4f, 0.35f, 0.45f},   {0.3f, 0.4f, 0.2f, 0.3f},   {0.3f, 0.4f, 0.05f, 0.15f},
    {0.3f, 0.4f, -0.1f, 0.0f}, {0.3f, 0.4f, -0.25f, -0.15f}, {0.3f, 0.4f, -0.4f, -0.3f},
};

inline constexpr HudLine kWinText{"YOU WIN!!!", 0, 1, 0, 258, 270, HudFont::Large};
inline constexpr HudLine kWinRestartText{"PRESS SPACE TO RESTART", 1, 1, 1, 230, 240, HudFont::Small};
inline constexpr HudLine kLivesText{"Lifes: ", 1, 1, 0, 10, 460, HudFont::Small};
inline constexpr HudLine kGameOverText{"GAME OVER", 1, 0, 0, 258, 270, HudFont::Large};
inline constexpr HudLine kGameOverRestartText{"PRESS SPACE TO RESTART", 1, 1, 1, 235, 240, HudFont::Small};
inline constexpr HudLine kPauseText{"PAUSE", 0, 1, 0, 280, 270, HudFont::Large};
inline constexpr HudLine kPauseContinueText{"PRESS P TO CONTINUE", 1, 1, 1, 240, 240, HudFont::Small};
inline constexpr HudLine kPauseSettingsText{"PRESS S FOR SETTINGS", 1, 1, 1, 236, 220, HudFont::Small};
inline constexpr HudLine kTimeText{"Time: ", 1, 1, 1, 550, 458, HudFont::Small};  // then the seconds and "s"

// A rectangle of window pixels, row 0 at the top.
struct PixelRect {
    int x, y, w, h;
};
constexpr int nearest(float v) { return static_cast<int>(v + 0.5f); }
// The pixels an area covers in the window.
constexpr PixelRect pixelsOf(const MenuArea& a) {
    const int x0 = nearest((a.left + 1) / 2 * kWindowWidth), x1 = nearest((a.right + 1) / 2 * kWindowWidth);
    const int y0 = nearest((1 - a.top) / 2 * kWindowHeight), y1 = nearest((1 - a.bottom) / 2 * kWindowHeight);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace layout
