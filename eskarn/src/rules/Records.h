#pragma once
// The records a level is built from; all lengths in world units.
#include "Tuning.h"

// A cone standing on its base; also the invisible strip that marks a lava gap.
struct SpikeRecord {
    float radius = 0;  // half the base width
    float height = 0;
    float x = 0;  // centre of the base
    float y = 0;  // base
    float z = 0;
    float colour[4] = {1, 1, 1, 1};  // the light colour when the level was built
    int texture = 0;                 // texture slot, recorded but not drawn
};

// A box spanning x in [x, x + length], y in [top - height, top], z in [z - depth/2, z + depth/2].
struct BoxRecord {
    float length = 0;
    float height = 0;
    float depth = 0;
    float x = 0;    // left end
    float top = 0;  // y of the top face
    float z = 0;    // centre
    int texture = 0;
};

struct PlayerRecord {
    float size = kPlayerSize;
    float position[3] = {0, 0, 0};
    int texture = 0;
};
