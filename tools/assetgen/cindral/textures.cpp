// The course's earth-and-grass atlas, the spikes' metal and the player's cube.
#include "Assets.h"
#include "cindral.h"
#include "image.h"
#include "textures.h"

namespace cindral_assets {

namespace {

using namespace ag;

constexpr int kAtlas = 512;
constexpr int kCellW = kAtlas / 4;
// Row boundaries of the atlas from the top: the game addresses rows at t = 0.33 and 0.66.
constexpr int kRowTop = int(kAtlas * (1 - 0.66f));     // grass tops above
constexpr int kRowBottom = int(kAtlas * (1 - 0.33f));  // plain earth below

void framed(Image& img, int x, int y, int w, int h) { img.strokeRect(x, y, w, h, 3, rgb(40, 26, 12, 150)); }

// Four columns over three rows: grass tops, earth sides with a grass rim, plain earth (the
// bottom and the sides of a block covered by another).
Image earthAtlas() {
    Image atlas(kAtlas, kAtlas, 3);
    const Image grass = grassTexture(kCellW, 31);
    const Image dirt = dirtTexture(kCellW, 32);
    const Image side = grassSideTexture(kCellW, 0.22f, 33).scaled(kCellW, kRowBottom - kRowTop);
    for (int c = 0; c < 4; ++c) {
        const int x = c * kCellW;
        atlas.drawImage(grass.scaled(kCellW, kRowTop), x, 0);
        atlas.drawImage(side, x, kRowTop);
        atlas.drawImage(dirt.scaled(kCellW, kAtlas - kRowBottom), x, kRowBottom);
        framed(atlas, x, 0, kCellW, kRowTop);
        framed(atlas, x, kRowTop, kCellW, kRowBottom - kRowTop);
        framed(atlas, x, kRowBottom, kCellW, kAtlas - kRowBottom);
    }
    return atlas;
}

}  // namespace

bool writeSceneTextures(const std::string& root) {
    namespace a = cindral::assets;
    return writeJpeg(root + "/" + a::kPrismaTierra, earthAtlas()) &&
           writeJpeg(root + "/" + a::kMetal, spikeTexture(256, rgb(176, 184, 198), 34)) &&
           writePng(root + "/" + a::kJugador, cubeFaceTexture(256, rgb(235, 120, 20), rgb(255, 236, 90), 35));
}

}  // namespace cindral_assets
