#pragma once
// The GL side of the lights and of the render switches.
#include "GameState.h"
#include "Lights.h"

// Clears the frame and looks at the player from the orbit camera.
void clearAndPlaceCamera(const Camera& c);
void applyLights(const LightSetup& l);
// Textures, wireframe and flat shading as the switches say.
void applyRenderSwitches(const Settings& settings);
void applyLightingSwitch(const Settings& settings);
