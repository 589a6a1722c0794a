// The world's textures: the runner's cube, the obstacles, the ground and the goal.
#include "textures.h"
#include "brenmoor.h"
#include "image.h"
#include "text.h"

namespace {

using namespace ag;

// Quarter turn clockwise: the top edge becomes the right edge.
Image rotatedClockwise(const Image& src) {
    Image dst(src.height(), src.width(), src.channels());
    for (int y = 0; y < dst.height(); ++y)
        for (int x = 0; x < dst.width(); ++x) dst.set(x, y, src.get(y, src.height() - 1 - x));
    return dst;
}

// The runner's cube: a bright tessellation of small hexagon-like cells in a frame.
Image tesselTexture() {
    Image img = cubeFaceTexture(256, rgb(30, 120, 230), rgb(255, 210, 60), 21);
    const int cell = 32;
    for (int gy = 0; gy < 256; gy += cell)
        for (int gx = 0; gx < 256; gx += cell) {
            if (gx < 32 || gy < 32 || gx >= 224 || gy >= 224) continue;
            bool odd = ((gx + gy) / cell) % 2;
            img.fillRoundedRect(gx + 3, gy + 3, cell - 6, cell - 6, 6,
                                odd ? rgb(255, 255, 255, 60) : rgb(0, 20, 60, 50));
        }
    return img;
}

// The goal cube: a chequered finish banner with the edition's name.
Image goalTexture(const Font& font) {
    const int size = 512;
    Image img(size, size, 3, rgb(250, 250, 250));
    const int sq = 32;
    for (int y = 0; y < size; y += sq)
        for (int x = 0; x < size; x += sq)
            if (((x + y) / sq) % 2) img.fillRect(x, y, sq, sq, rgb(20, 20, 20));
    img.fillRoundedRect(48, 150, size - 96, size - 300, 28, rgb(20, 40, 90));
    img.fillRoundedRect(58, 160, size - 116, size - 320, 22, rgb(250, 190, 30));
    font.drawCentered(img, "ZELK", 58, 150, size - 116, 150, 120, rgb(40, 20, 0), 4, rgb(255, 255, 255));
    font.drawCentered(img, "GOAL", 58, 270, size - 116, 90, 64, rgb(20, 40, 90));
    return img;
}

}  // namespace

namespace brenmoor {

bool writeWorldTextures(const std::string& out) {
    Font bold(fontPath("DejaVuSans-Bold.ttf"));
    bool ok = true;
    ok &= writePng(treePath(out, assets::kRunnerTexture), tesselTexture());
    ok &= writePng(treePath(out, assets::kStoneTexture), stoneTexture(256, 31));
    ok &= writePng(treePath(out, assets::kSpikeTexture), rotatedClockwise(spikeTexture(256, rgb(170, 175, 190), 32)));
    ok &= writePng(treePath(out, assets::kGrassTexture), grassTexture(128, 33));
    ok &= writePng(treePath(out, assets::kDirtTexture), dirtTexture(128, 34));
    ok &= writeJpeg(treePath(out, assets::kGoalTexture), goalTexture(bold));
    return ok;
}

}  // namespace brenmoor
