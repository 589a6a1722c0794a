#pragma once
#include "Assets.h"

// The grass-covered ground slab the run goes along: 1000 long, 4 wide, 4 deep.
struct Track {
    Track(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    const char* topTexturePath = assets::kTrackTopTexture;
    const char* sideTexturePath = assets::kTrackSideTexture;
    float x, y, z;
};
