#pragma once
// The grass-covered ground slab the run goes along: 1000 long, 4 wide, 4 deep.
struct Track {
    Track(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    const char* topTexturePath = "../assets/grass_top.png";
    const char* sideTexturePath = "../assets/grass_sd.png";
    float x, y, z;
};
