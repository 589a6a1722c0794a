// Game textures of falkrey.
#include <algorithm>
#include <cmath>

#include "falkrey.h"
#include "Tuning.h"
#include "noise.h"
#include "textures.h"

namespace falkrey {

namespace {

using ag::Color;
using ag::Image;
using ag::rgb;

// The floor texture is stretched once over the whole floor, 260 units along x (from
// x = 240 at the left edge of the image to x = -20 at the right) and 10 across, so it is
// painted as a long strip of tiles with start and finish lines.
Image floorStrip() {
    // 4096 pixels wide, within what every GL driver takes: tiles of about 2 x 2 units.
    const int tilePx = 32, across = 5, along = 128;
    Image tile = ag::tiledFloorTexture(tilePx * across, across, rgb(150, 156, 176), rgb(112, 118, 140), 31);
    Image img(tilePx * along, tilePx * across, 3);
    for (int i = 0; i * across < along; ++i) img.drawImage(tile, i * tilePx * across, 0);
    auto column = [&](float worldX) { return (240.0f - worldX) / 260.0f * img.width(); };
    // Distance marks every 10 units.
    for (int x = 0; x <= 230; x += 10) {
        float px = column(float(x));
        img.fillRect(int(px) - 1, 0, 3, img.height(), rgb(255, 220, 120, 90));
    }
    // Start line at 0, chequered finish where the run is won.
    img.fillRect(int(column(0.3f)), 0, int(column(-0.3f) - column(0.3f)), img.height(), rgb(90, 220, 255, 200));
    int f0 = int(column(tuning::kWinX + 1)), f1 = int(column(tuning::kWinX - 1)), sq = 8;
    for (int y = 0; y < img.height(); y += sq)
        for (int x = f0; x < f1; x += sq)
            img.fillRect(x, y, sq, sq, ((x - f0) / sq + y / sq) % 2 ? rgb(20, 20, 20) : rgb(245, 245, 245));
    return img;
}

Image progressBar() {
    Image img(512, 32, 3);
    img.verticalGradient(0, 0, 512, 32, rgb(255, 240, 255), rgb(150, 120, 200));
    for (int x = 0; x < 512; ++x) {
        float t = x / 511.0f;
        img.fillRect(x, 4, 1, 24, rgb(int(80 + 170 * t), int(200 - 60 * t), 255, 200));
    }
    for (int i = 1; i < 10; ++i) img.fillRect(i * 512 / 10 - 1, 0, 2, 32, rgb(40, 30, 80, 180));
    img.strokeRect(0, 0, 512, 32, 3, rgb(40, 30, 80));
    return img;
}

// Brick wall for the cube's sides.
Image wall(int size) {
    Image img(size, size, 3, rgb(70, 60, 58));
    const int rows = 6, cols = 3, gap = std::max(2, size / 64);
    int bh = size / rows, bw = size / cols;
    for (int r = 0; r < rows; ++r) {
        int offset = (r % 2) * bw / 2;
        for (int c = -1; c <= cols; ++c) {
            int x = c * bw + offset, y = r * bh;
            uint32_t id = ag::hash32(r, c + 1, 77);
            Color base = ag::mix(rgb(150, 62, 44), rgb(186, 96, 60), (id & 255) / 255.0f);
            for (int yy = y + gap; yy < y + bh - gap; ++yy)
                for (int xx = x + gap; xx < x + bw - gap; ++xx) {
                    float n = ag::fbm(xx / 9.0f, yy / 9.0f, 3, 78);
                    int wx = ((xx % size) + size) % size;
                    img.set(wx, yy, ag::shade(base, 0.8f + 0.35f * n));
                }
        }
    }
    // A frame so the cube's edges read clearly.
    img.strokeRect(0, 0, size, size, size / 24, rgb(40, 30, 34));
    return img;
}

// Stone block with a bevelled rim.
Image block(int size) {
    Image img = ag::slabTexture(size, 41);
    Image tint(size, size, 4, rgb(70, 110, 190, 70));
    img.drawImage(tint, 0, 0);
    int rim = size / 12;
    img.fillRect(0, 0, size, rim, rgb(255, 255, 255, 60));
    img.fillRect(0, 0, rim, size, rgb(255, 255, 255, 40));
    img.fillRect(0, size - rim, size, rim, rgb(0, 0, 0, 80));
    img.fillRect(size - rim, 0, rim, size, rgb(0, 0, 0, 60));
    img.strokeRect(0, 0, size, size, 3, rgb(20, 30, 50));
    return img;
}

}  // namespace

bool writeTextures(const std::string& outDir) {
    using namespace assets;
    auto at = [&](const char* gamePath) { return treePath(outDir, gamePath); };
    return ag::writeJpeg(at(kGalaxyTexture), ag::starfieldTexture(2048, 768, 61).scaled(2048, 1024)) &&
           ag::writeJpeg(at(kFloorTexture), floorStrip().scaled(4096, 256)) &&
           ag::writePng(at(kBarTexture), progressBar()) &&
           ag::writePng(at(kCubeTexture), ag::cubeFaceTexture(256, rgb(230, 120, 30), rgb(255, 240, 120), 62)) &&
           ag::writePng(at(kWallTexture), wall(256)) && ag::writePng(at(kBlockTexture), block(256));
}

}  // namespace falkrey
