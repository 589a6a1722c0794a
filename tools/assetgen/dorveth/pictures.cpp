// The pictures of dorveth: the menu with its logo and prompt, the progress frame, the pause
// panel with its indicators, and the win screen.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

// The keys each screen answers to: the game's own table, so the picture names what works.
#include "Controls.h"
#include "OverlayLayout.h"
#include "dorveth.h"
#include "image.h"
#include "noise.h"
#include "text.h"
#include "textures.h"

namespace dorveth {
namespace {

using ag::Color;
using ag::Image;
using ag::rgb;

// ------------------------------------------------------------------ painting

// The player cube as a flat picture: frame, emblem and a dark outline.
void drawCube(Image& img, int x, int y, int size) {
    img.fillRoundedRect(x - 2, y - 2, size + 4, size + 4, size / 10, rgb(40, 15, 0));
    img.fillRect(x, y, size, size, rgb(255, 140, 20));
    const int f = size * 14 / 100;
    img.fillRect(x + f, y + f, size - 2 * f, size - 2 * f, rgb(64, 20, 5));
    const int b = size * 25 / 100;
    img.fillRect(x + b, y + b, size - 2 * b, size - 2 * b, rgb(255, 140, 20));
    const int c = size * 36 / 100;
    img.fillRect(x + c, y + c, size - 2 * c, size - 2 * c, rgb(255, 235, 90));
}

void drawSpike(Image& img, float cx, float baseY, float half, float height) {
    img.fillTriangle(cx - half - 2, baseY + 1, cx + half + 2, baseY + 1, cx, baseY - height - 3, rgb(40, 10, 10));
    img.fillTriangle(cx - half, baseY, cx + half, baseY, cx, baseY - height, rgb(200, 70, 60));
    img.fillTriangle(cx, baseY, cx + half, baseY, cx, baseY - height, rgb(150, 45, 40));
}

// A track seen from the side: grass band and dirt below from row top down.
void drawGround(Image& img, int top) {
    const Image grass = ag::grassSideTexture(64, 0.3f, 21);
    for (int y = top; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.set(x, y, grass.get(x % 64, std::min(63, (y - top) % 64 + (y - top >= 64 ? 20 : 0))));
}

void drawPlatformBlock(Image& img, const Image& slab, int x, int y, int w, int h) {
    img.fillRect(x - 2, y - 2, w + 4, h + 4, rgb(30, 35, 50));
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) img.set(x + xx, y + yy, slab.get(xx * slab.width() / w, yy * slab.height() / h));
}

// Pixel rows of an image that covers the whole 640 x 480 window, from window y.
int rowOf(int windowY) { return 480 - windowY; }

// ------------------------------------------------------------------ pictures

struct Fonts {
    ag::Font bold{ag::fontPath("DejaVuSans-Bold.ttf")};
    ag::Font plain{ag::fontPath("DejaVuSans.ttf")};
};

Image menuPicture(const Fonts& fonts) {
    Image img = ag::skyTexture(640, 480, rgb(70, 120, 230), rgb(190, 220, 255), 31);
    drawGround(img, 380);
    const Image slab = ag::slabTexture(64, 16);
    drawPlatformBlock(img, slab, 330, 300, 150, 32);
    drawSpike(img, 360, 380, 18, 38);
    drawSpike(img, 400, 380, 18, 38);
    drawSpike(img, 440, 380, 18, 38);
    drawSpike(img, 560, 380, 18, 38);
    drawSpike(img, 596, 380, 18, 38);
    drawCube(img, 200, 258, 54);
    // Motion streaks behind the jumping cube.
    for (int i = 0; i < 3; ++i) img.drawLine(120 + 15 * i, 273 + 12 * i, 185, 273 + 12 * i, 4, rgb(255, 255, 255, 150));

    // The keys of the run on a translucent card between the logo and the prompt, which
    // names the one key of this screen.
    img.fillRoundedRect(40, 122, 560, 130, 14, rgb(10, 20, 50, 185));
    fonts.bold.drawCentered(img, "DURANTE LA PARTIDA", 40, 126, 560, 22, 16, rgb(175, 215, 255));
    img.fillRect(70, 149, 500, 1, rgb(150, 200, 255, 120));
    std::vector<std::pair<std::string, std::string>> lines;  // keys with the same action share a line
    for (const KeyHelp& h : kPlayingKeys) {
        if (!lines.empty() && lines.back().second == h.action) lines.back().first += " / " + std::string(h.label);
        else lines.emplace_back(h.label, h.action);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const int col = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
        const int x = 70 + col * 280, y = 154 + row * 19;
        fonts.bold.draw(img, lines[i].first, static_cast<float>(x), static_cast<float>(y), 16, rgb(255, 210, 60));
        fonts.plain.draw(img, lines[i].second, static_cast<float>(x + 100), static_cast<float>(y), 16,
                         rgb(235, 240, 255));
    }
    return img;
}

Image logoPicture(const Fonts& fonts) {
    Image img(640, 120, 4, rgb(0, 0, 0, 0));
    fonts.bold.drawCentered(img, "HEXABOUND 3D", 0, 8, 640, 80, 74, rgb(255, 200, 40), 4, rgb(60, 20, 0), true);
    fonts.bold.drawCentered(img, "D O R V E T H", 0, 88, 640, 28, 22, rgb(255, 255, 255), 2, rgb(20, 30, 80), true);
    return img;
}

// The prompt sits over the menu, which is shown at 70 % brightness: its corners copy
// that darkened background so the rounded button blends in although the image is opaque.
Image promptPicture(const Fonts& fonts, const Image& menu) {
    const MenuLayer& background = kMenuLayers[0];
    const PixelRect& place = kMenuLayers[2].quad.rect;
    const int w = static_cast<int>(place.width()), h = static_cast<int>(place.height());
    const int left = static_cast<int>(place.x0), top = rowOf(static_cast<int>(place.y1));
    Image img(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.set(x, y, ag::shade(menu.get(left + x, top + y), background.tint.r));
    ag::ButtonStyle style;
    style.activeFill = rgb(255, 180, 30);
    const KeyHelp& start = kStartScreenKeys[0];
    ag::drawButton(img, fonts.bold, std::string("Pulsa ") + start.label + " para " + start.action, 4, 4, w - 8, h - 8,
                   true, style);
    return img;
}

Image progressFramePicture() {
    Image img(230, 25, 4, rgb(0, 0, 0, 0));
    img.fillRect(0, 0, 230, 25, rgb(255, 255, 255, 40));  // a faint track under the red bar
    img.strokeRect(0, 0, 230, 25, 3, rgb(30, 30, 40));
    img.strokeRect(3, 3, 224, 19, 1, rgb(255, 255, 255, 200));
    for (int i = 1; i < 4; ++i) img.fillRect(i * 230 / 4, 4, 1, 6, rgb(255, 255, 255, 200));
    return img;
}

// The pause panel: a dimmed, titled view of the frozen run above a settings strip
// whose labels stand next to the six places where the indicators are drawn.
Image pausePicture(const Fonts& fonts) {
    Image img(640, 480, 4, rgb(0, 0, 20, 90));
    const auto box = [](const PixelRect& r) {
        return std::array<int, 4>{static_cast<int>(r.x0), rowOf(static_cast<int>(r.y1)), static_cast<int>(r.width()),
                                  static_cast<int>(r.height())};
    };
    const auto card = box(kPauseCard), title = box(kPauseTitle), hint = box(kPauseHint);
    img.fillRoundedRect(card[0], card[1], card[2], card[3], 18, rgb(10, 20, 60, 190));
    fonts.bold.drawCentered(img, "PAUSA", title[0], title[1], title[2], title[3], 56, rgb(255, 210, 60), 3,
                            rgb(40, 20, 0), true);
    fonts.plain.drawCentered(img, "P continuar  ·  R reiniciar  ·  ESC salir", hint[0], hint[1], hint[2], hint[3], 15,
                             rgb(230, 235, 255));

    const int stripTop = rowOf(static_cast<int>(kPauseStripTop));
    img.fillRect(0, stripTop, 640, 480 - stripTop, rgb(12, 18, 44, 225));
    img.fillRect(0, stripTop, 640, 3, rgb(255, 190, 40));
    // Each label ends 10 pixels left of its indicator, in the order of the layout's slots.
    const char* labels[kIndicatorCount] = {"Velocidad (O)",       "Texturas (T)", "Malla (W)",
                                           "Sombreado suave (F)", "Luz (L)",      "Cámara (V)"};
    for (int i = 0; i < kIndicatorCount; ++i) {
        const PixelRect& s = kIndicatorSlots[i];
        const int x0 = static_cast<int>(s.x0), top = rowOf(static_cast<int>(s.y1));
        img.fillRoundedRect(x0 - 3, top - 3, static_cast<int>(s.width()) + 6, static_cast<int>(s.height()) + 6, 5,
                            rgb(0, 0, 0, 160));
        const float px = 17;
        const int w = fonts.bold.measure(labels[i], px);
        fonts.bold.draw(img, labels[i], static_cast<float>(x0 - 10 - w), static_cast<float>(top + 3), px,
                        rgb(235, 240, 255));
    }
    return img;
}

// A round 26-pixel badge: a dark ring around a bright disc, for a white mark drawn on it.
Image badge(Color ring, Color disc) {
    Image img(26, 26, 4, rgb(0, 0, 0, 0));
    img.fillCircle(13, 13, 12.5f, ring);
    img.fillCircle(13, 13, 10.5f, disc);
    return img;
}

Image yesPicture() {
    Image img = badge(rgb(20, 120, 40), rgb(60, 200, 80));
    img.drawLine(7, 13.5f, 11.5f, 18, 3, rgb(255, 255, 255));
    img.drawLine(11.5f, 18, 19.5f, 8, 3, rgb(255, 255, 255));
    return img;
}

Image noPicture() {
    Image img = badge(rgb(130, 20, 20), rgb(220, 60, 50));
    img.drawLine(8, 8, 18, 18, 3, rgb(255, 255, 255));
    img.drawLine(18, 8, 8, 18, 3, rgb(255, 255, 255));
    return img;
}

// Speed: one, two or three chevrons, 11 pixels apart, in a 15, 26 or 37 pixel image.
Image speedPicture(int chevrons) {
    const int w = 4 + 11 * chevrons;
    Image img(w, 26, 4, rgb(0, 0, 0, 0));
    const Color colours[3] = {rgb(90, 200, 255), rgb(255, 210, 60), rgb(255, 90, 60)};
    const Color c = colours[chevrons - 1];
    for (int i = 0; i < chevrons; ++i) {
        const float x = 2.5f + 11.0f * i;
        img.drawLine(x, 5, x + 8, 13, 4, c);
        img.drawLine(x + 8, 13, x, 21, 4, c);
    }
    return img;
}

Image numberPicture(const Fonts& fonts, const char* digit) {
    Image img(26, 26, 4, rgb(0, 0, 0, 0));
    img.fillCircle(13, 13, 12.5f, rgb(20, 40, 120));
    img.fillCircle(13, 13, 10.5f, rgb(70, 120, 240));
    fonts.bold.drawCentered(img, digit, 0, 1, 26, 24, 19, rgb(255, 255, 255));
    return img;
}

// Bright on purpose: the win screen is drawn at 70 % and shaded by the scene's lights.
Image winPicture(const Fonts& fonts) {
    Image img = ag::skyTexture(640, 480, rgb(110, 170, 255), rgb(255, 236, 150), 41);
    ag::Rng rng(7);
    const Color confetti[5] = {rgb(255, 80, 80), rgb(255, 220, 60), rgb(80, 220, 120), rgb(80, 160, 255),
                               rgb(255, 120, 220)};
    for (int i = 0; i < 140; ++i) {
        const float x = rng.range(0.0f, 640.0f), y = rng.range(0.0f, 480.0f);
        const float a = rng.range(0.0f, 3.14159f), l = rng.range(5.0f, 11.0f);
        img.drawLine(x, y, x + l * std::cos(a), y + l * std::sin(a), 4, confetti[i % 5]);
    }
    img.fillRoundedRect(60, 120, 520, 250, 24, rgb(255, 255, 255, 190));
    img.fillRoundedRect(60, 120, 520, 6, 3, rgb(255, 170, 0));
    fonts.bold.drawCentered(img, "¡HAS GANADO!", 60, 140, 520, 100, 72, rgb(255, 200, 0), 5, rgb(90, 30, 0), true);
    drawCube(img, 293, 245, 54);
    fonts.bold.drawCentered(img, "R  jugar otra vez      ESC  salir", 60, 312, 520, 40, 24, rgb(20, 30, 90));
    return img;
}

}  // namespace

bool writePictures(const std::string& outDir) {
    const Fonts fonts;
    const Image menu = menuPicture(fonts);
    bool ok = ag::writePng(treePath(outDir, assets::kMenu), menu);
    ok = ag::writePng(treePath(outDir, assets::kLogo), logoPicture(fonts)) && ok;
    ok = ag::writePng(treePath(outDir, assets::kPrompt), promptPicture(fonts, menu)) && ok;
    ok = ag::writePng(treePath(outDir, assets::kProgressFrame), progressFramePicture()) && ok;
    ok = ag::writePng(treePath(outDir, assets::kPausePanel), pausePicture(fonts)) && ok;
    ok = ag::writePng(treePath(outDir, assets::kYes), yesPicture()) && ok;
    ok = ag::writePng(treePath(outDir, assets::kNo), noPicture()) && ok;
    for (int i = 0; i < 3; ++i) ok = ag::writePng(treePath(outDir, assets::kSpeed[i]), speedPicture(i + 1)) && ok;
    const char* digits[3] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i)
        ok = ag::writePng(treePath(outDir, assets::kNumber[i]), numberPicture(fonts, digits[i])) && ok;
    ok = ag::writePng(treePath(outDir, assets::kWin), winPicture(fonts)) && ok;
    return ok;
}

}  // namespace dorveth
