#include "Settings.h"

#include <iterator>

float nextGameSpeed(float speed) {
    const int n = static_cast<int>(std::size(kGameSpeeds));
    for (int i = 0; i < n; ++i)
        if (kGameSpeeds[i] == speed) return kGameSpeeds[(i + 1) % n];
    return speed;
}

LightColor nextLightColor(LightColor colour) {
    switch (colour) {
    case LightColor::White: return LightColor::Red;
    case LightColor::Red: return LightColor::Green;
    case LightColor::Green: return LightColor::Blue;
    case LightColor::Blue: return LightColor::White;
    }
    return LightColor::White;
}

int optionIndex(LightColor colour) { return static_cast<int>(colour); }
