/*
 * Turns events in the pause menu into setting changes, and keeps the held run's scroll and the
 * time spent paused. A mouse press goes through panelRowAt to a row and through clickRow into the
 * settings; rowOn reads them back when panelLayout chooses the check box pictures. Clicks and
 * drawing walk the same row table, but the click ranges stay fixed while the pictures follow the
 * window's size.
 */
#include "PauseMenu.h"

#include "Assets.h"
#include "Frame.h"

namespace {

// A second click on a speed row goes back to normal speed.
Speed toggled(Speed current, Speed clicked) { return current == clicked ? Speed::Normal : clicked; }

}  // namespace

bool panelRowAt(int x, int y, PanelRow& row) {
    // Only the check box column takes clicks, not the labels. In it, y = 140 hits Smooth, while y
    // = 120 falls in the gap between Flat and Smooth. On a miss, row is left unset.
    if (x < kCheckColumnLeft || x >= kCheckColumnRight) return false;
    for (const PanelRowLayout& r : kPanelRows)
        if (y >= r.clickTop && y < r.clickEnd) {
            row = r.row;
            return true;
        }
    return false;
}

void clickRow(Settings& settings, PanelRow row) {
    switch (row) {
    // Flat and Smooth share one flag, so a second click on either changes nothing, unlike the rows
    // below, which toggle.
    case PanelRow::Flat: settings.flatShading = true; break;
    case PanelRow::Smooth: settings.flatShading = false; break;
    case PanelRow::Wireframe: settings.wireframe = !settings.wireframe; break;
    case PanelRow::Textures: settings.texturesOn = !settings.texturesOn; break;
    case PanelRow::Fast: settings.speed = toggled(settings.speed, Speed::Fast); break;
    case PanelRow::Slow: settings.speed = toggled(settings.speed, Speed::Slow); break;
    }
}

void accumulatePauseTime(GameState& s, int64_t now, int64_t& previousPauseLoop) {
    // Each reading becomes the start of the next interval, so no time is counted twice. 5,000,000
    // ticks add 0.5 s, and timeStep later takes the sum off and clears it.
    s.pauseTime += double(now - previousPauseLoop) / double(kTicksPerSecond);
    previousPauseLoop = now;
}

bool pauseEvent(GameState& s, const Input& in, Music& music) {
    PanelRow row;
    switch (in.type) {
    case Input::Type::Close:
        s.quit = true;
        // Quitting also ends the pause, but the music is not resumed as it is for Escape or P.
        s.paused = false;
        break;
    case Input::Type::KeyDown:
        if (in.key == Key::Escape || in.key == Key::P) {
            s.paused = false;
            music.resume();
        }
        break;
    case Input::Type::MouseDown:
        // The row is read only after a hit, because a miss does not fill it in.
        if (!panelRowAt(in.x, in.y, row)) break;
        clickRow(s.settings, row);
        return true;
    case Input::Type::Uncovered: return true;
    default: break;
    }
    return false;
}

HeldRun holdRun(const GameState& s) { return {s.worldScroll}; }

void leavePauseMenu(GameState& s, const HeldRun& held) {
    s.worldScroll = held.worldScroll;
    // A jump in progress keeps its own running flag; setting it here would alter the jump's state.
    if (!s.jumping) s.running = true;
}

bool rowOn(const Settings& settings, PanelRow row) {
    switch (row) {
    case PanelRow::Flat: return settings.flatShading;
    case PanelRow::Smooth: return !settings.flatShading;
    case PanelRow::Wireframe: return settings.wireframe;
    case PanelRow::Textures: return settings.texturesOn;
    case PanelRow::Fast: return settings.speed == Speed::Fast;
    case PanelRow::Slow: return settings.speed == Speed::Slow;
    }
    // Each row returns inside the switch; this line serves only a value outside the enumeration.
    return false;
}

// In a 640 x 480 window the Smooth box has its lower left corner at (440, 294). Counted from the
// top it covers rows 122 to 185, around its click range of 132 to 174.
std::vector<PanelPicture> panelLayout(const Settings& settings, int w, int h) {
    std::vector<PanelPicture> pictures;
    for (const PanelRowLayout& r : kPanelRows)
        pictures.push_back({labelRect(r, w, h), checkBoxRect(r, rowOn(settings, r.row), w, h)});
    return pictures;
}
