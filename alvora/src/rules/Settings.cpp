#include "Settings.h"

float nextGameSpeed(float speed) {
    if (speed == 1.0f) return 2.0f;
    if (speed == 2.0f) return 4.0f;
    if (speed == 4.0f) return 0.25f;
    if (speed == 0.25f) return 0.5f;
    if (speed == 0.5f) return 1.0f;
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
