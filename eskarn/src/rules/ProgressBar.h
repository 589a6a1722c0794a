#pragma once
// The progress bar over the playing scene: a grey frame, a black strip and the grey fill.
#include "Assets.h"
#include "Screen.h"

constexpr float kProgressWidth = 250;  // the fill of a finished level, in pixels

// The frame and the strip, then the fill while the level is not yet done; halves of the window
// truncated toward zero.
struct ProgressBar {
    ScreenRect frame, strip, fill;
    bool filling;
};
constexpr ProgressBar progressBar(float progress, int w, int h) {
    const int x = w / 2 - 122, y = h / 2 + 153;
    return {{w / 2 - 125, h / 2 + 148, 256, 60, kTexGrey},
            {x, y, 250, 50, kTexBlack},
            {x, y, progress < kProgressWidth ? int(progress) : 0, 50, kTexGrey},
            progress < kProgressWidth};
}
