/*
 * Computes surface and background pictures from noise and simple shapes. The paint helper colours
 * an image pixel by pixel from a function of (x, y); several textures then draw strokes, discs or
 * panels over that ground, so later calls cover earlier ones. Nothing is kept between calls: the
 * arguments decide the result, and offsets such as seed + 5 give the layers of one picture
 * different noise. Scattered shapes also depend on the order of the Rng calls, so adding or moving
 * one changes the shapes after it.
 */
#include "textures.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace ag {

namespace {

constexpr float kPi = 3.14159265f;

// Tileable fractal noise over a square texture: cells = features across the texture.
float tileNoise(int x, int y, int size, int cells, int octaves, uint32_t seed) {
    // The coordinate runs from 0 to cells across the texture, and the same cells is passed as the
    // repeat period, so x = size would land on the pattern of x = 0. With size 64 and cells 6, x =
    // 32 samples at 3.0. The two must change together or a seam appears.
    return fbm(x * float(cells) / size, y * float(cells) / size, octaves, seed, cells);
}

template <class F>
Image paint(int w, int h, int channels, F f) {
    Image img(w, h, channels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.set(x, y, f(x, y));
    return img;
}

}  // namespace

Image grassTexture(int size, uint32_t seed) {
    Image img = paint(size, size, 3, [&](int x, int y) {
        float n = tileNoise(x, y, size, 6, 4, seed);
        float fine = tileNoise(x, y, size, 48, 2, seed + 5);
        Color base = mix(rgb(52, 110, 30), rgb(96, 160, 48), n);
        return shade(base, 0.8f + 0.4f * fine);
    });
    // Blades: short bright and dark strokes.
    Rng rng(seed);
    // The count follows the area, so density stays the same at any size: 64 x 64 gives 170 blades.
    int blades = size * size / 24;
    for (int i = 0; i < blades; ++i) {
        float x = rng.range(0.0f, float(size)), y = rng.range(0.0f, float(size));
        float len = rng.range(2.0f, size / 24.0f + 3.0f), lean = rng.range(-0.6f, 0.6f);
        Color c = rng.unit() < 0.5f ? rgb(130, 200, 70, 150) : rgb(30, 80, 20, 140);
        for (int k = 0; k < 3; ++k) {
            // Copies shifted by one full width let a blade that leans over the left or right edge
            // continue on the opposite side. Much of this lies outside the image, so drawLine has
            // to accept such coordinates.
            float ox = (k == 1 ? size : k == 2 ? -size : 0);
            img.drawLine(x + ox, y, x + ox + lean * len, y - len, 1.0f, c);
        }
    }
    return img;
}

Image dirtTexture(int size, uint32_t seed) {
    Image img = paint(size, size, 3, [&](int x, int y) {
        float n = tileNoise(x, y, size, 5, 5, seed);
        float grain = hashUnit(x, y, seed + 3);
        Color base = mix(rgb(92, 62, 36), rgb(140, 98, 60), n);
        return shade(base, 0.85f + 0.3f * grain);
    });
    Rng rng(seed + 1);
    for (int i = 0; i < size / 2; ++i) {
        float x = rng.range(0.0f, float(size)), y = rng.range(0.0f, float(size));
        float r = rng.range(0.8f, size / 64.0f + 1.5f);
        img.fillCircle(x, y, r, rng.unit() < 0.5f ? rgb(70, 48, 30, 200) : rgb(170, 140, 110, 180));
    }
    return img;
}

Image stoneTexture(int size, uint32_t seed) {
    const int cells = 4;
    return paint(size, size, 3, [&](int x, int y) {
        float fx = x * float(cells) / size, fy = y * float(cells) / size;
        float d1, d2;
        uint32_t id;
        worley(fx, fy, seed, d1, d2, id, cells);
        // d1 and d2 are the distances to the nearest and second nearest cell points. They become
        // equal on the border between two stones, so their difference falls to 0 there.
        float edge = d2 - d1;  // small near the mortar lines
        float n = tileNoise(x, y, size, 16, 3, seed + 9);
        // The low byte of the cell id gives a whole stone one brightness, from 0.75 to 1.0.
        float tone = 0.75f + 0.25f * ((id & 255) / 255.0f);
        Color stone = shade(mix(rgb(118, 118, 122), rgb(160, 158, 150), n), tone);
        if (edge < 0.06f) return rgb(58, 56, 54);
        // Ramps from mortar to stone to soften the joint: an edge of 0.09 mixes them half and
        // half.
        if (edge < 0.12f) return mix(rgb(70, 68, 66), stone, (edge - 0.06f) / 0.06f);
        // Light from the top-left: brighten towards the cell's upper side.
        return shade(stone, 1.0f + 0.15f * std::min(1.0f, edge));
    });
}

Image rockTexture(int size, uint32_t seed) {
    return paint(size, size, 3, [&](int x, int y) {
        float n = tileNoise(x, y, size, 4, 6, seed);
        // The distance from the middle value is near 0 only along the contour where the noise
        // crosses 0.5, so the test below picks out thin, winding lines.
        float cracks = std::fabs(tileNoise(x, y, size, 8, 3, seed + 2) - 0.5f);
        Color c = mix(rgb(90, 88, 84), rgb(150, 146, 138), n);
        if (cracks < 0.02f) c = shade(c, 0.6f);
        return shade(c, 0.9f + 0.2f * hashUnit(x, y, seed));
    });
}

Image woodTexture(int size, uint32_t seed) {
    const int planks = 4;
    return paint(size, size, 3, [&](int x, int y) {
        int plank = y * planks / size;
        // Position within the plank, from 0 to just under 1. The integer division needs size to be
        // at least 4, and a multiple of 4 keeps it in step with the plank index: at size 64, row
        // 20 is plank 1 at 0.25.
        float py = (y % (size / planks)) / float(size / planks);
        // Without the noise this makes 12 whole waves across the width, so the grain meets itself
        // at the sides. The noise bends the waves, and its seed differs per plank so that the
        // grain breaks at the joints.
        float grain = std::sin((x * 6.0f / size + tileNoise(x, y, size, 4, 3, seed + plank) * 3.0f) * 2 * kPi * 2);
        float tone = 0.85f + 0.15f * hashUnit(plank, 0, seed);
        Color c = mix(rgb(120, 76, 40), rgb(170, 118, 66), 0.5f + 0.35f * grain);
        c = shade(c, tone);
        if (py < 0.04f || py > 0.96f) c = shade(c, 0.45f);
        return c;
    });
}

Image barkTexture(int size, uint32_t seed) {
    return paint(size, size, 3, [&](int x, int y) {
        // Five times as many features across as down stretches the noise into vertical streaks,
        // which then push the eight ridges sideways.
        float stripes = fbm(x * 10.0f / size, y * 2.0f / size, 4, seed, 0);
        float ridges = std::fabs(std::sin((x * 8.0f / size + stripes * 2.0f) * kPi));
        return mix(rgb(60, 38, 22), rgb(120, 84, 52), ridges * 0.8f + 0.2f * hashUnit(x, y, seed));
    });
}

Image leavesTexture(int size, uint32_t seed) {
    Image img(size, size, 3, rgb(30, 80, 28));
    Rng rng(seed);
    for (int i = 0; i < size * size / 40; ++i) {
        float x = rng.range(0.0f, float(size)), y = rng.range(0.0f, float(size));
        float r = rng.range(size / 64.0f + 1, size / 24.0f + 2);
        Color c = mix(rgb(34, 96, 30), rgb(110, 180, 60), rng.unit());
        img.fillCircle(x, y, r, c);
        img.fillCircle(x - r * 0.3f, y - r * 0.3f, r * 0.4f, rgb(190, 240, 120, 60));
    }
    return img;
}

Image metalTexture(int size, uint32_t seed) {
    Image img = paint(size, size, 3, [&](int x, int y) {
        float brushed = fbm(x * 1.0f / size, y * 64.0f / size, 3, seed, 0);
        return mix(rgb(120, 126, 134), rgb(176, 182, 190), brushed);
    });
    int m = size / 10;
    img.strokeRect(0, 0, size, size, std::max(1, size / 64), rgb(70, 74, 80));
    for (int cy : {m, size - m})
        for (int cx : {m, size - m}) {
            // The dark disc, one pixel down and right, must come first: the bright rivet covers
            // all but a thin shadow.
            img.fillCircle(cx + 1.0f, cy + 1.0f, size / 32.0f + 1, rgb(40, 40, 44));
            img.fillCircle(float(cx), float(cy), size / 32.0f + 1, rgb(200, 204, 210));
        }
    return img;
}

Image lavaTexture(int size, uint32_t seed) {
    return paint(size, size, 3, [&](int x, int y) {
        float n = tileNoise(x, y, size, 4, 5, seed);
        float veins = 1.0f - std::min(1.0f, std::fabs(tileNoise(x, y, size, 6, 3, seed + 4) - 0.5f) * 8.0f);
        float heat = std::clamp(n * 0.6f + veins * 0.7f, 0.0f, 1.0f);
        Color crust = rgb(40, 14, 8);
        // Two ramps that meet in the same orange at heat 0.5, so there is no jump: 0.25 is halfway
        // from crust to orange, 0.75 halfway from orange to yellow.
        Color hot = heat < 0.5f ? mix(crust, rgb(210, 50, 10), heat * 2)
                                : mix(rgb(210, 50, 10), rgb(255, 220, 80), (heat - 0.5f) * 2);
        return hot;
    });
}

Image starfieldTexture(int width, int height, uint32_t seed) {
    Image img = paint(width, height, 3, [&](int x, int y) {
        float nx = x * 4.0f / width, ny = y * 4.0f / height;
        float nebula = fbm(nx, ny, 5, seed, 0);
        // A soft band around a sine curve that completes one period over the width, so it leaves
        // the right side at the height where it enters the left. It is 1 on the curve and about
        // 0.37 at 18 % of the height away.
        float band =
            std::exp(-std::pow((y - height * (0.5f + 0.2f * std::sin(x * 2 * kPi / width))) / (height * 0.18f), 2.0f));
        Color c = mix(rgb(4, 4, 16), rgb(40, 20, 80), nebula * 0.7f * (0.4f + band));
        return mix(c, rgb(120, 60, 140), std::max(0.0f, nebula - 0.55f) * band * 1.5f);
    });
    Rng rng(seed + 7);
    int stars = width * height / 180;
    for (int i = 0; i < stars; ++i) {
        float x = rng.range(0.0f, float(width)), y = rng.range(0.0f, float(height));
        // One value drives radius, opacity and glint, so the large stars are also the most opaque,
        // and only those above 0.985 get a cross.
        float b = rng.unit();
        float r = b > 0.97f ? 1.6f : b > 0.85f ? 1.0f : 0.6f;
        Color c =
            mix(rgb(255, 255, 255), rng.unit() < 0.5f ? rgb(170, 200, 255) : rgb(255, 220, 170), rng.unit() * 0.6f);
        img.fillCircle(x, y, r, rgb(c.r, c.g, c.b, static_cast<int>(120 + 135 * b)));
        if (b > 0.985f) {
            img.drawLine(x - 5, y, x + 5, y, 0.8f, rgb(255, 255, 255, 120));
            img.drawLine(x, y - 5, x, y + 5, 0.8f, rgb(255, 255, 255, 120));
        }
    }
    return img;
}

Image skyTexture(int width, int height, Color top, Color horizon, uint32_t seed) {
    return paint(width, height, 3, [&](int x, int y) {
        // Dividing by height - 1 makes the last row exactly the horizon colour; the lower limit of
        // 1 avoids a division by zero for a one-row image.
        Color c = mix(top, horizon, y / float(std::max(1, height - 1)));
        float cloud = fbm(x * 6.0f / width, y * 3.0f / height, 5, seed, 0);
        // Noise up to 0.52 leaves clear sky, and cover is full from about 0.85.
        float amount = std::clamp((cloud - 0.52f) * 3.0f, 0.0f, 1.0f);
        return mix(c, rgb(250, 250, 255), amount * 0.85f);
    });
}

Image tiledFloorTexture(int size, int tiles, Color a, Color b, uint32_t seed) {
    tiles = std::max(1, tiles);
    // Rounds down, so a size that is not a multiple of tiles ends in a cut tile: 100 pixels with 3
    // tiles gives 33-pixel tiles and one column left over.
    int tile = std::max(1, size / tiles);
    return paint(size, size, 3, [&](int x, int y) {
        int tx = x / tile, ty = y / tile;
        int lx = x % tile, ly = y % tile;
        Color c = ((tx + ty) % 2 == 0) ? a : b;
        c = shade(c, 0.9f + 0.15f * tileNoise(x, y, size, tiles * 2, 3, seed));
        int grout = std::max(1, tile / 24);
        // The first match wins, so grout beats the lit edge and that beats the shadow. A 48-pixel
        // tile has grout at 0-1, light at 2-5 and shadow at 44-47. Grout lies only on the left and
        // top because the next tile supplies the other sides.
        if (lx < grout || ly < grout) return shade(mix(a, b, 0.5f), 0.45f);
        if (lx < grout * 3 || ly < grout * 3) return shade(c, 1.15f);                 // lit edge
        if (lx >= tile - grout * 2 || ly >= tile - grout * 2) return shade(c, 0.8f);  // shadowed edge
        return c;
    });
}

Image cubeFaceTexture(int size, Color base, Color accent, uint32_t seed) {
    Image img = paint(size, size, 3, [&](int x, int y) {
        float n = tileNoise(x, y, size, 8, 3, seed);
        return shade(base, 0.9f + 0.2f * n);
    });
    int border = size / 10;
    img.strokeRect(0, 0, size, size, border, shade(base, 0.45f));
    img.strokeRect(border, border, size - 2 * border, size - 2 * border, std::max(1, size / 40), shade(base, 1.4f));
    // The emblem is stacked from back to front: at size 80 a dark 32-pixel panel starts at 24, and
    // the accent panel at 28 leaves a 4-pixel rim of it visible.
    int inner = size * 3 / 10;
    img.fillRoundedRect(inner, inner, size - 2 * inner, size - 2 * inner, size / 20, shade(accent, 0.6f));
    int in2 = inner + size / 20;
    img.fillRoundedRect(in2, in2, size - 2 * in2, size - 2 * in2, size / 24, accent);
    img.fillCircle(size / 2.0f, size / 2.0f, size / 14.0f, rgb(255, 255, 255, 200));
    return img;
}

Image spikeTexture(int size, Color base, uint32_t seed) {
    return paint(size, size, 3, [&](int x, int y) {
        float u = x / float(size), v = y / float(size);
        // Stripes converge towards the top centre.
        float s = std::sin(((u - 0.5f) / std::max(0.05f, v) * 6.0f) * kPi);
        float n = tileNoise(x, y, size, 8, 2, seed);
        Color c = shade(base, 0.7f + 0.25f * s + 0.2f * n);
        return mix(c, rgb(255, 255, 255), (1.0f - v) * 0.35f);
    });
}

Image grassSideTexture(int size, float grassFraction, uint32_t seed) {
    Image dirt = dirtTexture(size, seed);
    Image grass = grassTexture(size, seed + 1);
    Image img(size, size, 3);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The noise depends on x alone, so each column has one border height, and its period
            // of 16 matches the 16 cells across. Noise from 0 to 1 moves the border between 80 %
            // and 120 % of the fraction: 12.8 to 19.2 rows for size 64 and 0.25.
            float edge = grassFraction * size * (0.8f + 0.4f * valueNoise(x * 16.0f / size, 0.5f, seed + 3, 16));
            img.set(x, y, y < edge ? grass.get(x, y) : dirt.get(x, y));
        }
    return img;
}

Image slabTexture(int size, uint32_t seed) {
    return paint(size, size, 3, [&](int x, int y) {
        float n = tileNoise(x, y, size, 6, 4, seed);
        Color c = mix(rgb(150, 150, 150), rgb(185, 185, 182), n);
        int b = size / 16;
        if (x < b || y < b) c = shade(c, 1.2f);
        // Not an else: the top-right and bottom-left corners get both the light and the dark
        // factor.
        if (x >= size - b || y >= size - b) c = shade(c, 0.7f);
        if (std::abs(y - size / 2) < std::max(1, size / 128)) c = shade(c, 0.75f);
        return c;
    });
}

}  // namespace ag
