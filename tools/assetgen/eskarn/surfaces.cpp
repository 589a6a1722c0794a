// The surface textures. The game repeats them once per world unit, mirrored every other
// unit, so the tiles are drawn symmetric and their edges meet their mirror images.
#include <algorithm>
#include <cmath>
#include <functional>

#include "Assets.h"
#include "eskarn.h"
#include "noise.h"
#include "textures.h"

namespace eskarn {

namespace {

using ag::Color;
using ag::Image;
using ag::rgb;

constexpr int kSize = 256;

Image paint(int size, const std::function<Color(int, int)>& f) {
    Image img(size, size, 3);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) img.set(x, y, f(x, y));
    return img;
}

// 0 on the tile's edge, 1 from depth pixels inwards: the same on all four sides.
float edgeRamp(int x, int y, int size, float depth) {
    const int d = std::min({x, y, size - 1 - x, size - 1 - y});
    return std::clamp(d / depth, 0.0f, 1.0f);
}

// A violet floor tile: a dark groove, a bright bevel, a speckled face with a soft glow.
Image violetTile(uint32_t seed, Color face, Color glow) {
    return paint(kSize, [&](int x, int y) {
        const float n = ag::fbm(x / 32.0f, y / 32.0f, 4, seed);
        const float fine = ag::hashUnit(x, y, seed + 1);
        const float e = edgeRamp(x, y, kSize, 18);
        const float cx = (x - kSize / 2.0f) / kSize, cy = (y - kSize / 2.0f) / kSize;
        const float centre = std::max(0.0f, 1.0f - std::sqrt(cx * cx + cy * cy) * 2.2f);
        Color c = ag::mix(face, glow, centre * 0.6f + n * 0.25f);
        c = ag::shade(c, 0.92f + 0.12f * fine);
        if (e < 0.3f) c = ag::shade(face, 0.35f);                    // groove
        else if (e < 1.0f) c = ag::mix(glow, c, (e - 0.3f) / 0.7f);  // bevel
        return c;
    });
}

// Diagonal violet stripes, the ground's second look.
Image violetStripes(uint32_t seed) {
    return paint(kSize, [&](int x, int y) {
        const float band = 0.5f + 0.5f * std::sin((x + y) * 3.14159265f / 32.0f);
        const float n = ag::fbm(x / 40.0f, y / 40.0f, 3, seed);
        return ag::shade(ag::mix(rgb(70, 30, 120), rgb(150, 90, 220), band * 0.7f + n * 0.3f), 1.0f);
    });
}

// A dark surface with faint cloudy variation, in the given tones.
Image cloudy(uint32_t seed, Color dark, Color light, float scale) {
    return paint(kSize, [&](int x, int y) {
        const float n = ag::fbm(x / scale, y / scale, 5, seed);
        return ag::mix(dark, light, n);
    });
}

// Black with glowing red cracks.
Image blackRed(uint32_t seed) {
    return paint(kSize, [&](int x, int y) {
        float nearest = 0, second = 0;
        uint32_t id = 0;
        ag::worley(x / 40.0f, y / 40.0f, seed, nearest, second, id);
        const float crack = std::clamp(1.0f - (second - nearest) * 6.0f, 0.0f, 1.0f);
        const float n = ag::fbm(x / 24.0f, y / 24.0f, 3, seed + 2);
        return ag::mix(rgb(int(12 + 14 * n), 8, 10), rgb(230, 40, 20), crack * crack);
    });
}

// Obsidian: black glass with violet glints and sharp facets.
Image obsidian(uint32_t seed) {
    return paint(kSize, [&](int x, int y) {
        float nearest = 0, second = 0;
        uint32_t id = 0;
        ag::worley(x / 48.0f, y / 48.0f, seed, nearest, second, id);
        const float facet = (id % 97) / 97.0f;
        const float edge = std::clamp(1.0f - (second - nearest) * 10.0f, 0.0f, 1.0f);
        const float sheen = std::pow(ag::fbm(x / 20.0f, y / 20.0f, 3, seed + 3), 3.0f);
        Color c = ag::mix(rgb(10, 8, 18), rgb(60, 40, 90), facet * 0.5f + sheen);
        return ag::mix(c, rgb(170, 140, 230), edge * 0.6f);
    });
}

// Brushed light grey, for the progress bar's frame and fill.
Image brushedGrey(uint32_t seed) {
    return paint(kSize, [&](int x, int y) {
        const float streak = ag::valueNoise(x / 64.0f, y / 1.5f, seed);
        const float v = 0.5f + 0.5f * std::cos((y - kSize / 2.0f) / kSize * 3.14159265f);
        return ag::shade(rgb(190, 194, 204), 0.8f + 0.12f * streak + 0.12f * v);
    });
}

struct Surface {
    int slot;
    std::function<Image()> make;
};

}  // namespace

bool writeSurfaces(const std::string& outDir) {
    const Surface surfaces[] = {
        {kTexViolet, [] { return violetTile(21, rgb(96, 44, 150), rgb(190, 130, 255)); }},
        {kTexWood, [] { return ag::woodTexture(kSize, 22); }},
        {kTexCube, [] { return ag::cubeFaceTexture(kSize, rgb(250, 150, 30), rgb(255, 240, 120), 23); }},
        {kTexRed, [] { return ag::spikeTexture(kSize, rgb(200, 30, 30), 24); }},
        {kTexViolet2, [] { return violetStripes(25); }},
        {kTexGrey, [] { return brushedGrey(26); }},
        {kTexBlack, [] { return cloudy(27, rgb(6, 6, 8), rgb(26, 26, 30), 48); }},
        {kTexBlackRed, [] { return blackRed(28); }},
        {kTexDarkBlue, [] { return cloudy(29, rgb(8, 14, 48), rgb(30, 50, 120), 56); }},
        {kTexLava, [] { return ag::lavaTexture(kSize, 30); }},
        {kTexObsidian, [] { return obsidian(31); }},
    };
    for (const Surface& s : surfaces) {
        const std::string path = treePath(outDir, kTextureFiles[s.slot]);
        const Image img = s.make();
        const bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
        if (!(png ? ag::writePng(path, img) : ag::writeJpeg(path, img))) return false;
    }
    return true;
}

}  // namespace eskarn
