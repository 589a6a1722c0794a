#pragma once
// The level's spot light, which travels three units behind the player.
#include <array>

#include "Settings.h"
#include "Vec3.h"

// The spot's fixed shape, given with the light at every scene draw: a half-space, dimmed a
// little with distance.
struct SpotShape {
    float cutoff, exponent, constantAttenuation, linearAttenuation, quadraticAttenuation;
};
constexpr SpotShape kSpot{90, 1, 1, 0, 0.001f};

class Light {
public:
    // Colours take the chosen channel at the strength of their brightest component; the
    // spot turns to face forward (1) or back (-1).
    void updateColour(LightColor lightColor, float lightFacing);
    void updatePosition(Vec3 player);

    std::array<float, 4> ambient{0.4f, 0.4f, 0.4f, 1};
    std::array<float, 4> diffuse{1, 1, 1, 1};
    std::array<float, 4> specular{1, 1, 1, 1};
    std::array<float, 4> position{-2, 0, 10, 1};
    std::array<float, 3> spotDirection{1, 0, -0.5f};
};
