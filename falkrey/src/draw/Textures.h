#pragma once
// The game's textures, read once at start-up.
#include <string>

// A texture made from an image file. A file that cannot be read or is larger than
// assets::kMaxPictureBytes, or an image larger than kMaxImageSide on a side, gives an empty
// texture and one line on standard error.
unsigned loadTexture(const std::string& path);

// The largest picture side read: a small file can claim a picture of gigabytes.
constexpr unsigned kMaxImageSide = 8192;

struct Textures {
    unsigned galaxy, floor, bar, cube, wall, block, mainMenu, slow, fast, wireOff, wireOn, texOn, texOff, smooth, flat,
        win;
};

Textures loadTextures();
