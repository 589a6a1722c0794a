#include "Light.h"

#include <algorithm>

namespace {

void recolour(std::array<float, 4>& c, LightColor lightColor) {
    const float m = *std::max_element(c.begin(), c.end());
    switch (lightColor) {
    case LightColor::White: c = {m, m, m, c[3]}; break;
    case LightColor::Red: c = {m, 0, 0, c[3]}; break;
    case LightColor::Green: c = {0, m, 0, c[3]}; break;
    case LightColor::Blue: c = {0, 0, m, c[3]}; break;
    default: break;
    }
}

}  // namespace

void Light::updateColour(LightColor lightColor, float lightFacing) {
    recolour(ambient, lightColor);
    recolour(diffuse, lightColor);
    recolour(specular, lightColor);
    spotDirection[0] = lightFacing;
}

void Light::updatePosition(Vec3 player) { position = {player.x - 3, player.y, 10, position[3]}; }
