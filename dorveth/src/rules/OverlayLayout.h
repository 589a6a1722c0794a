#pragma once
// Where the 2D screens put their images, in window pixels with y growing upwards.
#include <array>

#include "Assets.h"
#include "Settings.h"

struct ImageQuad {
    const char* image;
    float x0, x1, y0, y1;
};

// Right end of the red progress bar that starts at x = 400; 630 at the end of the level.
float progressBarRight(float distance);

// The six indicators of the pause panel: game speed, textures, wireframe, smooth
// shading, light, camera.
std::array<ImageQuad, 6> pausePanelIndicators(const Settings& settings);
