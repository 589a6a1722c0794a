#pragma once
// The decorative models of a level: where each stands and the share of the light colour it
// takes in red, green and blue.
#include <vector>

#include "Assets.h"

struct Tones {
    float r, g, b;
};
constexpr Tones kBlueTones{0.275f, 0.51f, 0.706f};
constexpr Tones kGreenTones{0.196f, 0.701f, 0.078f};
constexpr Tones kOrangeTones{0.706f, 0.51f, 0.275f};

struct Decoration {
    int slot;    // model slot
    float x, z;  // on the ground (y = 0) of the level
    Tones tones;
};

// In drawing order: the door at the start in blue, the door at the level's end in green, the
// signature, and the level's own name (blue for level 1, orange for level 2).
std::vector<Decoration> decorations(int level, float levelLength);
