// Desktop icons of the games: each game's player cube, painted with the core's cube face in
// that game's colours, standing beside a spike on its ground under its sky. Written as
// <out>/64/hexabound-<game>.png and <out>/256/hexabound-<game>.png.
//
//   icongen <games table> <out directory> <game> ...
// The colours come from the games table (share/games.table), the last field of each game's line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "image.h"
#include "textures.h"

namespace {

using ag::Color;
using ag::Image;
using ag::rgb;

struct Look {
    std::string game;
    Color cube, accent;  // the player cube's face colours, as the game's generator paints it
    uint32_t seed = 0;
    Color skyTop, skyBottom, ground, spike;
};

bool readColour(const std::string& word, Color& c) {
    unsigned r, g, b;
    if (word.size() != 7 || word[0] != '#' || std::sscanf(word.c_str() + 1, "%2x%2x%2x", &r, &g, &b) != 3) return false;
    c = rgb(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
    return true;
}

// The look of one game from its line of the games table: "#rrggbb #rrggbb seed" for the cube,
// then the sky's top and bottom, the ground and the spike.
bool readLook(const std::string& table, const std::string& game, Look& look) {
    std::ifstream in(table);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::stringstream ss(line);
        for (std::string f; std::getline(ss, f, '|');) {
            f.erase(0, f.find_first_not_of(" \t"));
            f.erase(f.find_last_not_of(" \t") + 1);
            fields.push_back(f);
        }
        if (fields.size() != 10 || fields[0] != game) continue;
        std::istringstream icon(fields[9]);
        std::string cube, accent, sky1, sky2, ground, spike;
        long seed = -1;
        icon >> cube >> accent >> seed >> sky1 >> sky2 >> ground >> spike;
        look.game = game;
        look.seed = static_cast<uint32_t>(seed);
        return seed >= 0 && readColour(cube, look.cube) && readColour(accent, look.accent) &&
               readColour(sky1, look.skyTop) && readColour(sky2, look.skyBottom) && readColour(ground, look.ground) &&
               readColour(spike, look.spike);
    }
    return false;
}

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
    paintFace(img, face, front, {side, 0}, {0, side}, 1.0f);                                           // front
    paintFace(img, face, {front.x + depthX, front.y + depthY}, {side, 0}, {-depthX, -depthY}, 1.15f);  // top
    paintFace(img, face, {front.x + side, front.y}, {depthX, depthY}, {0, side}, 0.72f);               // right side
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: icongen <games table> <out directory> <game> ...\n");
        return 2;
    }
    const std::string table = argv[1], out = argv[2];
    int status = 0;
    for (int i = 3; i < argc; ++i) {
        Look found;
        if (!readLook(table, argv[i], found)) {
            std::fprintf(stderr, "icongen: %s: no line with the icon colours of %s\n", table.c_str(), argv[i]);
            status = 1;
            continue;
        }
        const Look* look = &found;
        // Painted at four times the size and scaled down in halves, for smooth edges.
        Image big = icon(*look, 1024);
        Image i512 = big.scaled(512, 512), i256 = i512.scaled(256, 256), i128 = i256.scaled(128, 128);
        Image i64 = i128.scaled(64, 64);
        const std::string name = std::string("/hexabound-") + look->game + ".png";
        if (!ag::writePng(out + "/256" + name, i256) || !ag::writePng(out + "/64" + name, i64)) status = 1;
    }
    return status;
}
