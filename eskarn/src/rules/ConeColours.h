#pragma once
// The colours of a spike's cone, from the red and green of the light colour it was built in:
// red all over, every third point of the rim's fan tinted with green.

struct ConeColour {
    float r, g, b;
};

constexpr ConeColour coneApexColour(float red) { return {red, 0, 0}; }
// The rim point at the given whole degree, 0 to 359.
constexpr ConeColour coneRimColour(int degree, float red, float green) {
    return degree % 3 == 2 ? ConeColour{red, 0.85f * green, 0} : ConeColour{red, 0, 0};
}
constexpr ConeColour coneBaseColour(float red) { return {red, 0, 0}; }
