#pragma once
// The colours the playing scene and the progress bar are drawn in, RGBA.

namespace colours {

struct Colour {
    float r, g, b, a;
};

// What a texture is modulated by: its own colours.
constexpr Colour kWhite{1, 1, 1, 1};
// The ground's front and back sides.
constexpr Colour kGround{0, 0.5f, 0.1f, 1};
// The floor, the sky box and the runner with textures off; white with them on.
constexpr Colour kPlainFloor{0, 0.8f, 0.8f, 1};
constexpr Colour kPlainSky{0.8f, 0.8f, 0, 1};
constexpr Colour kPlainRunner{0.8f, 0, 0.8f, 1};
constexpr Colour kSpike{0.2f, 0.2f, 0.7f, 1};
// A triple's faces, in the order +z, -z, +x, -x, top, bottom.
constexpr Colour kTripleFaces[6] = {{1, 1, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {0, 1, 1, 1}, {0, 0, 1, 1}};
constexpr Colour kBar{1, 0.9f, 1, 0};

constexpr const Colour& floor(bool texturesOn) { return texturesOn ? kWhite : kPlainFloor; }
constexpr const Colour& sky(bool texturesOn) { return texturesOn ? kWhite : kPlainSky; }
constexpr const Colour& runner(bool texturesOn) { return texturesOn ? kWhite : kPlainRunner; }

}  // namespace colours
