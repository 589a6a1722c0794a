/*
 * Places both lights for the current mode and gives them one shared colour. The colour is also
 * stored in the state, where the next frame and newly built spikes read it. The scroll and height
 * shift feed the positions, so the lights change as the run goes on.
 */
#include "Lights.h"

#include <cmath>

LightSetup setupLights(GameState& s) {
    LightSetup l{};
    // Read before the loop at the end overwrites the state's colour.
    for (int i = 0; i < 3; ++i) l.currentColour[i] = s.lightColour[i];
    const float x = s.worldScroll, y = s.heightShift;
    float colour[4] = {1, 1, 1, 1};
    float ambient = 0;
    switch (s.settings.lightMode) {
    case LightMode::Player: {
        const float up = (y + 0.5f) * 0.8f;
        const float p0[4] = {-0.5f, up, 0.5f, 1}, p1[4] = {-0.5f, up, -0.5f, 1};
        for (int i = 0; i < 4; ++i) l.position0[i] = p0[i], l.position1[i] = p1[i];
        ambient = 0.04f;
        break;
    }
    case LightMode::Cycling: {
        // x and y taken as radians: the colour cycles as the level scrolls.
        const float p0[4] = {std::cos(x), std::sin(y), std::sin(x), 1};
        const float p1[4] = {std::cos(x), std::sin(y), -std::sin(x), 1};
        for (int i = 0; i < 4; ++i) l.position0[i] = p0[i], l.position1[i] = p1[i];
        // Maps the range -1 to 1 onto 0 to 1. At x = 0 the colour is (1, 0.5, 1).
        colour[0] = (std::cos(x) + 1) / 2;
        colour[1] = (std::sin(x) + 1) / 2;
        colour[2] = (std::cos(x) + 1) / 2;
        ambient = kCyclingAmbient;
        break;
    }
    case LightMode::LevelEnds: {
        const float p0[4] = {s.levelLength + x, y + 4, -4, 1}, p1[4] = {x, y + 4, 4, 1};
        for (int i = 0; i < 4; ++i) l.position0[i] = p0[i], l.position1[i] = p1[i];
        ambient = 0.1f;
        break;
    }
    }
    for (int i = 0; i < 4; ++i) {
        s.lightColour[i] = colour[i];
        l.diffuse[i] = colour[i];
        // The fourth component is alpha and stays 1 in every mode.
        l.ambient[i] = i == 3 ? 1 : ambient;
        l.specular[i] = i == 3 ? 1 : 0.5f;
    }
    return l;
}
