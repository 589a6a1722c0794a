// Desktop icons of the games: each game's player cube, painted with the core's cube face in
// that game's colours, standing beside a spike on its ground under its sky. Written as
// <out>/64/hexabound-<game>.png and <out>/256/hexabound-<game>.png.
//
//   icongen <out directory> <game> ...
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "image.h"
#include "textures.h"

namespace {

using ag::Color;
using ag::Image;
using ag::rgb;

struct Look {
    const char* game;
    Color cube, accent;    // the player cube's face colours, as the game's generator paints it
    uint32_t seed;
    Color skyTop, skyBottom, ground, spike;
};

// One line a game: the colours and seed of the game's own player cube texture (dorveth's
// cube is its player model's materials), its sky, ground and spike colours.
const Look kLooks[] = {
    {"alvora", rgb(255, 136, 24), rgb(255, 230, 80), 44, rgb(0, 0, 0), rgb(30, 30, 40), rgb(40, 90, 30), rgb(200, 200, 200)},
    {"brenmoor", rgb(30, 120, 230), rgb(255, 210, 60), 21, rgb(70, 120, 200), rgb(150, 190, 235), rgb(60, 130, 40), rgb(200, 200, 210)},
    {"cindral", rgb(235, 120, 20), rgb(255, 236, 90), 35, rgb(0, 200, 220), rgb(160, 255, 255), rgb(140, 100, 60), rgb(176, 184, 198)},
    {"dorveth", rgb(255, 140, 20), rgb(255, 235, 90), 73, rgb(110, 150, 255), rgb(190, 215, 255), rgb(70, 150, 50), rgb(150, 150, 160)},
    {"eskarn", rgb(250, 150, 30), rgb(255, 240, 120), 23, rgb(0, 0, 0), rgb(40, 20, 60), rgb(130, 70, 200), rgb(230, 40, 30)},
    {"falkrey", rgb(230, 120, 30), rgb(255, 240, 120), 62, rgb(5, 5, 30), rgb(30, 25, 70), rgb(130, 136, 156), rgb(60, 70, 220)},
};

struct P {
    float x, y;
};

// Paints the parallelogram o, o + u, o + u + v, o + v with the texture (s along u, t along
// v), its colours multiplied by light.
void paintFace(Image& img, const Image& tex, P o, P u, P v, float light) {
    const float det = u.x * v.y - u.y * v.x;
    if (std::fabs(det) < 1e-6f) return;
    const float xs[] = {o.x, o.x + u.x, o.x + v.x, o.x + u.x + v.x};
    const float ys[] = {o.y, o.y + u.y, o.y + v.y, o.y + u.y + v.y};
    int x0 = int(std::floor(*std::min_element(xs, xs + 4))), x1 = int(std::ceil(*std::max_element(xs, xs + 4)));
    int y0 = int(std::floor(*std::min_element(ys, ys + 4))), y1 = int(std::ceil(*std::max_element(ys, ys + 4)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = x + 0.5f - o.x, dy = y + 0.5f - o.y;
            const float s = (dx * v.y - dy * v.x) / det, t = (u.x * dy - u.y * dx) / det;
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            Color c = tex.get(int(s * tex.width()), int(t * tex.height()));
            img.blend(x, y, ag::shade(c, light));
        }
}

Image icon(const Look& look, int size) {
    const float k = size / 256.0f;
    Image img(size, size, 4, rgb(0, 0, 0, 0));
    // Sky in a rounded square, a ground strip along its bottom.
    Image sky(size, size, 4);
    sky.verticalGradient(0, 0, size, size, look.skyTop, look.skyBottom);
    sky.fillRect(0, int(190 * k), size, size, look.ground);
    sky.fillRect(0, int(190 * k), size, int(6 * k), ag::shade(look.ground, 1.25f));
    Image mask(size, size, 4, rgb(0, 0, 0, 0));
    mask.fillRoundedRect(0, 0, size, size, int(40 * k), rgb(255, 255, 255));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Color c = sky.get(x, y);
            c.a = mask.get(x, y).a;
            img.set(x, y, c);
        }
    // A spike behind, to the right.
    img.fillTriangle(150 * k, 196 * k, 236 * k, 196 * k, 193 * k, 92 * k, look.spike);
    img.fillTriangle(193 * k, 196 * k, 236 * k, 196 * k, 193 * k, 92 * k, ag::shade(look.spike, 0.7f));
    // The cube, three faces in an oblique view.
    const Image face = ag::cubeFaceTexture(256, look.cube, look.accent, look.seed);
    const float side = 112 * k, depthX = 44 * k, depthY = -36 * k;
    const P front{26 * k, 214 * k - side};
    paintFace(img, face, front, {side, 0}, {0, side}, 1.0f);                                  // front
    paintFace(img, face, {front.x + depthX, front.y + depthY}, {side, 0}, {-depthX, -depthY}, 1.15f);  // top
    paintFace(img, face, {front.x + side, front.y}, {depthX, depthY}, {0, side}, 0.72f);      // right side
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: icongen <out directory> <game> ...\n");
        return 2;
    }
    const std::string out = argv[1];
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        const Look* look = nullptr;
        for (const Look& l : kLooks)
            if (argv[i] == std::string(l.game)) look = &l;
        if (!look) {
            std::fprintf(stderr, "icongen: no look for %s\n", argv[i]);
            status = 1;
            continue;
        }
        // Painted at four times the size and scaled down in halves, for smooth edges.
        Image big = icon(*look, 1024);
        Image i512 = big.scaled(512, 512), i256 = i512.scaled(256, 256), i128 = i256.scaled(128, 128);
        Image i64 = i128.scaled(64, 64);
        const std::string name = std::string("/hexabound-") + look->game + ".png";
        if (!ag::writePng(out + "/256" + name, i256) || !ag::writePng(out + "/64" + name, i64)) status = 1;
    }
    return status;
}
