#pragma once
// The pause menu's settings panel, one row a setting: its label and check box as drawn, and
// the range of the box that takes its clicks.
#include "Assets.h"
#include "Screen.h"

enum class PanelRow { Flat, Smooth, Wireframe, Textures, Fast, Slow };

struct PanelRowLayout {
    PanelRow row;
    int label;               // texture slot of its label picture
    int fromMiddle;          // lower edge of its pictures above the window's middle row
    int clickTop, clickEnd;  // the click range [clickTop, clickEnd), in window rows from the top
};

// In drawing order. The click ranges are fixed pixels that suit the 640 x 480 window.
constexpr PanelRowLayout kPanelRows[] = {
    {PanelRow::Smooth, kTexSmooth, 54, 132, 175},        {PanelRow::Flat, kTexFlat, 118, 67, 116},
    {PanelRow::Wireframe, kTexWireframe, -10, 196, 240}, {PanelRow::Textures, kTexTextures, -74, 250, 295},
    {PanelRow::Fast, kTexFast, -138, 325, 365},          {PanelRow::Slow, kTexSlow, -202, 391, 430}};

constexpr int kLabelWidth = 256, kLabelHeight = 64;
constexpr int kCheckBoxSide = 64;
// The label's and the box's left edges from the window's middle column.
constexpr int kLabelFromMiddle = -163;
constexpr int kCheckBoxFromMiddle = 120;
// The check box column that takes clicks, in window pixels: [left, right).
constexpr int kCheckColumnLeft = 449;
constexpr int kCheckColumnRight = 495;

// A row's label and its check box in a window of w x h (halves truncated toward zero).
constexpr ScreenRect labelRect(const PanelRowLayout& r, int w, int h) {
    return {w / 2 + kLabelFromMiddle, h / 2 + r.fromMiddle, kLabelWidth, kLabelHeight, r.label};
}
constexpr ScreenRect checkBoxRect(const PanelRowLayout& r, bool on, int w, int h) {
    return {w / 2 + kCheckBoxFromMiddle, h / 2 + r.fromMiddle, kCheckBoxSide, kCheckBoxSide,
            on ? kTexCheck : kTexNoCheck};
}
