#pragma once
// The game's textures, read once at start-up.
#include <string>

// A texture made from an image file. A file that cannot be read or is larger than
// assets::kMaxPictureBytes, or a picture that hexabound::refusePicture turns away, gives an
// empty texture and one line on standard error.
unsigned loadTexture(const std::string& path);

struct Textures {
    unsigned galaxy, floor, bar, cube, wall, block, mainMenu, slow, fast, wireOff, wireOn, texOn, texOff, smooth, flat,
        win;
};

Textures loadTextures();
