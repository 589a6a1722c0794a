#pragma once
// The two lights of the three light modes.
#include "GameState.h"

// The ambient term of both lights in mode 2, where the light colour cycles.
constexpr float kCyclingAmbient = 0.15f;

struct LightSetup {
    float currentColour[3];  // the light colour as the previous frame left it
    float position0[4];      // positional (w = 1), in world coordinates
    float position1[4];
    float diffuse[4];  // the light colour of this frame, for both lights
    float ambient[4];
    float specular[4];
};

// This frame's lights for the current mode; updates the state's light colour.
LightSetup setupLights(GameState& s);
