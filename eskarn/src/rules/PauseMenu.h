#pragma once
// The pause menu: its time accounting, the settings panel's layout and its click areas.
#include <cstdint>
#include <vector>

#include "GameState.h"
#include "Input.h"
#include "Music.h"

// The check box column and the rows' click ranges, in window pixels from the top left,
// laid out for the 640 x 480 window.
constexpr int kCheckColumnLeft = 449;
constexpr int kCheckColumnRight = 495;  // exclusive

enum class PanelRow { Flat, Smooth, Wireframe, Textures, Fast, Slow };

// The row whose check box holds (x, y), if any.
bool panelRowAt(int x, int y, PanelRow& row);
// The setting change of a click on a row.
void clickRow(Settings& settings, PanelRow row);

// Adds the time since the previous pause-loop reading to the pause time.
void accumulatePauseTime(GameState& s, int64_t now, int64_t& previousPauseLoop);
// An event inside the pause menu: Escape or P resumes, closing the window quits, a click
// on a check box changes its setting.
void pauseEvent(GameState& s, const Input& in, Music& music);
// The run goes on unless the player is in the air.
void leavePauseMenu(GameState& s);

// One row of the panel as drawn: a 256 x 64 label and a 64 x 64 check box, lower left
// corners in window pixels from the bottom left.
struct PanelPicture {
    int labelTexture, labelX, labelY;
    int boxTexture, boxX, boxY;
};
std::vector<PanelPicture> panelLayout(const Settings& settings, int w, int h);
