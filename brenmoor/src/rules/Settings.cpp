#include "Settings.h"

Speed next(Speed speed) {
    switch (speed) {
    case Speed::Slow: return Speed::Normal;
    case Speed::Normal: return Speed::Fast;
    case Speed::Fast: break;
    }
    return Speed::Slow;
}

LightDirection next(LightDirection direction) {
    return direction == LightDirection::A ? LightDirection::B : LightDirection::A;
}

LightColour next(LightColour colour) {
    switch (colour) {
    case LightColour::White: return LightColour::Cyan;
    case LightColour::Cyan: return LightColour::Yellow;
    case LightColour::Yellow: break;
    }
    return LightColour::White;
}
