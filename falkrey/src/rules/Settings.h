#pragma once
// Render settings, changed at run time from the settings and pause screens and by keys.

enum class LightColour { White, Red, Green, Blue };

struct Settings {
    bool smooth = true;      // GL_SMOOTH, else GL_FLAT
    bool lighting = true;    // light 0 on the playing scene
    bool textures = true;    // textures on floor, sky box, runner and blocks
    bool fast = true;        // fast game speed
    bool wireframe = false;  // polygons as lines
    LightColour lightColour = LightColour::White;
};

// The colour the k key switches to: White, Red, Green, Blue and round again.
LightColour nextLightColour(LightColour colour);

// The light's diffuse colour, RGBA.
const float* lightDiffuse(LightColour colour);
