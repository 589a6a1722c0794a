#pragma once
// The run-time settings changed by the settings screens and read by the rest of the game.
// Nothing is saved: every run starts from these values.
#include "Tuning.h"

// The spot light's colour, in the order the lights screen offers them.
enum class LightColor { White, Red, Green, Blue };

struct Settings {
    float gameSpeed = kGameSpeeds[kNormalSpeedIndex];  // factor on the frame step
    bool wireframe = false;                            // scene drawn as outlines
    bool textures = true;                              // scene objects textured
    bool smoothShading = true;                         // GL_SMOOTH, else GL_FLAT
    bool lights = true;                                // a new level gets its spot light
    bool lightsEnable = true;                          // GL lighting while the scene is drawn
    LightColor lightColor = LightColor::White;
    float lightFacing = 1.0f;  // x of the spot direction: 1 front, -1 back
};

// The "Game Speed" step: 1 -> 2 -> 4 -> 0.25 -> 0.5 -> 1; any other value stays.
float nextGameSpeed(float speed);

// The "Light Color" step: white -> red -> green -> blue -> white.
LightColor nextLightColor(LightColor colour);

// The colour's place in the lights screen's list of values.
int optionIndex(LightColor colour);
