// The hero: a caped figure with one fist raised, in the OBJ subset the game reads (all v, then
// all vt, then all vn, then all f lines, every corner written a/b/c), and its colour atlas.
#include <string>

#include "Assets.h"
#include "cindral.h"
#include "image.h"
#include "mesh.h"
#include "noise.h"

namespace cindral_assets {

namespace {

using namespace ag;

// The atlas: a 4 x 4 grid of 64-pixel swatches; each part of the figure maps into one.
enum Swatch { kSkin, kHair, kSuit, kEmblem, kBelt, kBoots, kCape, kEyes, kLegs };
const Color kSwatchColours[] = {rgb(238, 190, 150), rgb(70, 40, 24),   rgb(30, 80, 200),
                                rgb(255, 214, 40),  rgb(250, 190, 30), rgb(150, 20, 30),
                                rgb(210, 24, 36),   rgb(20, 20, 30),   rgb(24, 50, 140)};
constexpr int kSwatchPx = 64;

Image heroAtlas() {
    Image img(256, 256, 3, rgb(128, 128, 128));
    for (int s = 0; s < int(sizeof(kSwatchColours) / sizeof(kSwatchColours[0])); ++s) {
        const int x0 = (s % 4) * kSwatchPx, y0 = (s / 4) * kSwatchPx;
        for (int y = 0; y < kSwatchPx; ++y)
            for (int x = 0; x < kSwatchPx; ++x) {
                const float n = 0.9f + 0.2f * fbm(x / 16.0f, y / 16.0f, 3, 40 + uint32_t(s));
                img.set(x0 + x, y0 + y, shade(kSwatchColours[s], n));
            }
    }
    return img;
}

// Texture coordinates of a part squeezed into the middle of its swatch (v = 0 is the bottom
// row of the image).
Mesh painted(Mesh m, Swatch s) {
    const float cell = 0.25f, margin = 0.06f;
    const float u0 = (s % 4) * cell + margin, v0 = 1 - (s / 4 + 1) * cell + margin;
    const float span = cell - 2 * margin;
    for (Vec2& t : m.uvs) t = {u0 + t.u * span, v0 + t.v * span};
    return m;
}

Mesh heroMesh() {
    Mesh hero;
    auto add = [&](Mesh part, Swatch s) { hero.append(painted(std::move(part), s)); };
    // Boots and legs.
    add(box({-0.21f, 0.0f, -0.10f}, {-0.03f, 0.16f, 0.15f}), kBoots);
    add(box({0.03f, 0.0f, -0.10f}, {0.21f, 0.16f, 0.15f}), kBoots);
    add(box({-0.19f, 0.16f, -0.08f}, {-0.05f, 0.74f, 0.08f}), kLegs);
    add(box({0.05f, 0.16f, -0.08f}, {0.19f, 0.74f, 0.08f}), kLegs);
    // Belt, chest and its emblem.
    add(box({-0.23f, 0.72f, -0.12f}, {0.23f, 0.80f, 0.12f}), kBelt);
    add(box({-0.26f, 0.80f, -0.12f}, {0.26f, 1.30f, 0.12f}), kSuit);
    add(box({-0.10f, 0.98f, 0.12f}, {0.10f, 1.16f, 0.14f}), kEmblem);
    // The left arm hangs, the right one is raised in a fist.
    add(box({-0.38f, 0.82f, -0.07f}, {-0.26f, 1.28f, 0.07f}), kSuit);
    add(sphere({-0.32f, 0.76f, 0.0f}, 0.08f, 6, 4), kSkin);
    add(box({0.26f, 1.18f, -0.07f}, {0.38f, 1.74f, 0.07f}), kSuit);
    add(sphere({0.32f, 1.80f, 0.0f}, 0.09f, 6, 4), kSkin);
    // Neck, head, hair and eyes.
    add(cylinder({0.0f, 1.28f, 0.0f}, 0.07f, 0.08f, 6), kSkin);
    add(sphere({0.0f, 1.50f, 0.0f}, 0.17f, 8, 6), kSkin);
    add(sphere({0.0f, 1.56f, -0.03f}, 0.165f, 8, 6), kHair);
    add(box({-0.09f, 1.50f, 0.15f}, {-0.03f, 1.55f, 0.17f}), kEyes);
    add(box({0.03f, 1.50f, 0.15f}, {0.09f, 1.55f, 0.17f}), kEyes);
    // The cape falls from the shoulders and flares behind the legs.
    Mesh cape;
    addPolygon(cape, {{-0.26f, 1.30f, -0.13f}, {-0.40f, 0.20f, -0.34f}, {0.40f, 0.20f, -0.34f}, {0.26f, 1.30f, -0.13f}},
               {{0, 1}, {0, 0}, {1, 0}, {1, 1}}, -1);
    addPolygon(cape, {{0.26f, 1.30f, -0.14f}, {0.40f, 0.20f, -0.35f}, {-0.40f, 0.20f, -0.35f}, {-0.26f, 1.30f, -0.14f}},
               {{1, 1}, {1, 0}, {0, 0}, {0, 1}}, -1);
    add(cape, kCape);
    // The game shows it half as large again, above the start: a little under a tile and a half.
    hero.scale({0.55f, 0.55f, 0.55f});
    return hero;
}

}  // namespace

bool writeHero(const std::string& root) {
    namespace a = cindral::assets;
    ObjOptions options;
    options.objectName = "Hero";
    return writePng(root + "/" + a::kPlayer, heroAtlas()) &&
           writeObj(root + "/" + a::kHeroModel, heroMesh(), "", options);
}

}  // namespace cindral_assets
