#include "Light.h"

#include <algorithm>

namespace {

void recolour(std::array<float, 4>& c, int lightColor) {
    const float m = *std::max_element(c.begin(), c.end());
    switch (lightColor) {
    case 0: c = {m, m, m, c[3]}; break;
    case 1: c = {m, 0, 0, c[3]}; break;
    case 2: c = {0, m, 0, c[3]}; break;
    case 3: c = {0, 0, m, c[3]}; break;
    default: break;
    }
}

}  // namespace

void Light::updateColour(int lightColor, float lightFacing) {
    recolour(ambient, lightColor);
    recolour(diffuse, lightColor);
    recolour(specular, lightColor);
    spotDirection[0] = lightFacing;
}

void Light::updatePosition(Vec3 player) { position = {player.x - 3, player.y, 10, position[3]}; }
