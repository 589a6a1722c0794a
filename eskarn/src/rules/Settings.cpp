/*
 * Gives the light mode that follows the current one, in an endless cycle.
 */
#include "Settings.h"

LightMode next(LightMode mode) {
    switch (mode) {
    case LightMode::LevelEnds: return LightMode::Player;
    case LightMode::Player: return LightMode::Cycling;
    case LightMode::Cycling: break;
    }
    return LightMode::LevelEnds;
}
