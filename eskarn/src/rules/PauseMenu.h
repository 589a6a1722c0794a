#pragma once
// The pause menu: its time accounting, the settings panel's layout and its click areas.
#include <cstdint>
#include <vector>

#include "GameState.h"
#include "Input.h"
#include "Music.h"
#include "PanelLayout.h"

// The row whose check box holds (x, y), if any.
bool panelRowAt(int x, int y, PanelRow& row);
// The setting change of a click on a row.
void clickRow(Settings& settings, PanelRow row);

// Adds the time since the previous pause-loop reading to the pause time.
void accumulatePauseTime(GameState& s, int64_t now, int64_t& previousPauseLoop);
// An event inside the pause menu: Escape or P resumes, closing the window quits, a click
// on a check box changes its setting. True when the panel must be drawn again: its picture
// changes only by a click or when the window is uncovered.
bool pauseEvent(GameState& s, const Input& in, Music& music);
// What the menu keeps of the run it holds: the level goes on exactly where it stopped.
struct HeldRun {
    float worldScroll;
};
HeldRun holdRun(const GameState& s);
// Back to the held run, which goes on unless the player is in the air.
void leavePauseMenu(GameState& s, const HeldRun& held);

// Whether the row's check box is ticked.
bool rowOn(const Settings& settings, PanelRow row);
// Every row of the panel as drawn, in drawing order: its label, then its check box.
struct PanelPicture {
    ScreenRect label, box;
};
std::vector<PanelPicture> panelLayout(const Settings& settings, int w, int h);
