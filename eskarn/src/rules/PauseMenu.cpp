/*
 * Handles input and time while the game is paused and lays out the settings panel. A click is
 * matched to a row by fixed window ranges, then changes the settings, from which the next
 * panelLayout picks the check boxes. The time gathered here is subtracted by timeStep, so a pause
 * does not move the level.
 */
#include "PauseMenu.h"

#include "Assets.h"
#include "Frame.h"

namespace {

struct RowArea {
    int top, bottom;  // [top, bottom) from the top of the window
    PanelRow row;
};
// The ranges leave gaps between the rows, and a click in a gap hits nothing. They lie inside the
// boxes drawn by panelLayout at 640 x 480, so a change to one needs a change to the other.
constexpr RowArea kRowAreas[] = {{67, 116, PanelRow::Flat},       {132, 175, PanelRow::Smooth},
                                 {196, 240, PanelRow::Wireframe}, {250, 295, PanelRow::Textures},
                                 {325, 365, PanelRow::Fast},      {391, 430, PanelRow::Slow}};

// A second click on a speed row goes back to normal speed.
Speed toggled(Speed current, Speed clicked) { return current == clicked ? Speed::Normal : clicked; }

}  // namespace

bool panelRowAt(int x, int y, PanelRow& row) {
    // On a miss row is left unset, so callers must test the result before they use it.
    if (x < kCheckColumnLeft || x >= kCheckColumnRight) return false;
    for (const RowArea& a : kRowAreas)
        if (y >= a.top && y < a.bottom) {
            row = a.row;
            return true;
        }
    return false;
}

void clickRow(Settings& settings, PanelRow row) {
    switch (row) {
    case PanelRow::Flat: settings.flatShading = true; break;
    case PanelRow::Smooth: settings.flatShading = false; break;
    case PanelRow::Wireframe: settings.wireframe = !settings.wireframe; break;
    case PanelRow::Textures: settings.texturesOn = !settings.texturesOn; break;
    // A click on Fast while Slow is set goes straight to Fast; only a click on the active speed
    // returns to Normal.
    case PanelRow::Fast: settings.speed = toggled(settings.speed, Speed::Fast); break;
    case PanelRow::Slow: settings.speed = toggled(settings.speed, Speed::Slow); break;
    }
}

void accumulatePauseTime(GameState& s, int64_t now, int64_t& previousPauseLoop) {
    // Moving the reading forward each time keeps an interval from being counted twice. 5000000
    // ticks add 0.5 s.
    s.pauseTime += double(now - previousPauseLoop) / double(kTicksPerSecond);
    previousPauseLoop = now;
}

void pauseEvent(GameState& s, const Input& in, Music& music) {
    PanelRow row;
    switch (in.type) {
    case Input::Type::Close:
        s.quit = true;
        s.paused = false;
        break;
    case Input::Type::KeyDown:
        if (in.key == Key::Escape || in.key == Key::P) {
            s.paused = false;
            music.resume();
        }
        break;
    case Input::Type::MouseDown:
        if (panelRowAt(in.x, in.y, row)) clickRow(s.settings, row);
        break;
    default: break;
    }
}

void leavePauseMenu(GameState& s) {
    // In the air running stays false, since jumpStep scrolls the level itself and land sets it
    // again.
    if (!s.jumping) s.running = true;
}

std::vector<PanelPicture> panelLayout(const Settings& settings, int w, int h) {
    // With w = 640 the box starts at x 440 and spans 64 pixels, around the click column 449 to
    // 495. With h = 480 the Flat box covers y 358 to 422 from the bottom, which is 58 to 122 from
    // the top.
    const int labelX = w / 2 - 163, boxX = w / 2 + 120;
    auto row = [&](int label, int y, bool on) {
        return PanelPicture{label, labelX, y, on ? kTexCheck : kTexNoCheck, boxX, y};
    };
    return {row(kTexSmooth, h / 2 + 54, !settings.flatShading),
            row(kTexFlat, h / 2 + 118, settings.flatShading),
            row(kTexWireframe, h / 2 - 10, settings.wireframe),
            row(kTexTextures, h / 2 - 74, settings.texturesOn),
            row(kTexFast, h / 2 - 138, settings.speed == Speed::Fast),
            row(kTexSlow, h / 2 - 202, settings.speed == Speed::Slow)};
}
