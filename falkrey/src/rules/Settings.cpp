#include "Settings.h"

LightColour nextLightColour(LightColour colour) {
    switch (colour) {
    case LightColour::White: return LightColour::Red;
    case LightColour::Red: return LightColour::Green;
    case LightColour::Green: return LightColour::Blue;
    case LightColour::Blue: return LightColour::White;
    }
    return LightColour::White;
}

const float* lightDiffuse(LightColour colour) {
    static const float white[4] = {1, 1, 1, 1}, red[4] = {1, 0, 0, 1}, green[4] = {0, 1, 0, 1}, blue[4] = {0, 0, 1, 1};
    switch (colour) {
    case LightColour::Red: return red;
    case LightColour::Green: return green;
    case LightColour::Blue: return blue;
    case LightColour::White: break;
    }
    return white;
}
