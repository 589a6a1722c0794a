// The textures: a framed orange face for the player cube, steel for the spikes, a lit
// plate for the platforms, and the ground's atlas (grass top, grass lip, earth, and a
// checkered band for the start and finish line).
#include <string>

#include "Assets.h"
#include "alvora.h"
#include "image.h"
#include "noise.h"
#include "textures.h"

namespace alvora {

namespace {

using ag::Color;
using ag::Image;
using ag::rgb;

// Copies a tile side by side across the width of dst from row y.
void tileAcross(Image& dst, const Image& tile, int y) {
    for (int j = 0; j < tile.height(); ++j)
        for (int x = 0; x < dst.width(); ++x) dst.set(x, y + j, tile.get(x % tile.width(), j));
}

Image brightened(const Image& img, float factor) {
    Image out = img;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) out.set(x, y, ag::shade(img.get(x, y), factor));
    return out;
}

// 256 x 512: rows 0-255 grass seen from above, 256-319 the grass lip of the sides,
// 320-447 earth, 448-511 black and white squares. Every band tiles across.
Image groundAtlas() {
    Image img(256, 512, 3);
    // Bright on purpose: the scene is lit by one spot light and a low ambient.
    tileAcross(img, brightened(ag::grassTexture(256, 41), 1.7f), 0);
    tileAcross(img, brightened(ag::grassSideTexture(64, 0.5f, 42), 1.8f), 256);
    tileAcross(img, brightened(ag::dirtTexture(128, 43), 1.8f), 320);
    for (int y = 448; y < 512; ++y)
        for (int x = 0; x < 256; ++x) {
            const bool dark = ((x / 32) + ((y - 448) / 32)) % 2 == 0;
            img.set(x, y, dark ? rgb(24, 24, 28) : rgb(240, 240, 236));
        }
    return img;
}

Image cubeImage() { return ag::cubeFaceTexture(256, rgb(255, 136, 24), rgb(255, 230, 80), 44); }

Image spikeImage() { return ag::spikeTexture(256, rgb(225, 232, 255), 45); }

// Brushed steel with a bright cyan rim, so that a row of platforms reads as a lit bridge.
Image platformImage() {
    Image img = brightened(ag::metalTexture(256, 46), 1.35f);
    img.strokeRect(0, 0, 256, 256, 18, rgb(40, 200, 230));
    img.strokeRect(18, 18, 220, 220, 4, rgb(200, 250, 255));
    return img;
}

}  // namespace

bool writeTextures(const std::string& root) {
    const auto at = [&](ObjectKind kind) { return root + "/" + assets::texturePath(kind); };
    bool ok = ag::writeJpeg(at(ObjectKind::Cube), cubeImage());
    ok = ag::writeJpeg(at(ObjectKind::LevelSection), groundAtlas()) && ok;  // the end pieces share it
    ok = ag::writeJpeg(at(ObjectKind::Obstacle), spikeImage()) && ok;
    ok = ag::writeJpeg(at(ObjectKind::Platform), platformImage()) && ok;
    return ok;
}

}  // namespace alvora
