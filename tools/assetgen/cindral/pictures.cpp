// The overlay pictures: the score font, the controls strip and the pause-menu items.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Assets.h"
#include "Fuente.h"
#include "MenuPausa.h"
#include "cindral.h"
#include "image.h"
#include "text.h"

namespace cindral_assets {

namespace {

using namespace ag;

// The font texture, laid out as the game's glyph table reads it: rows from the top, each
// character in its column. White glyphs with a dark rim on transparent ground, all at one
// height; a glyph wider than its cell is narrowed to fit, so that the letters fill their cells
// as a line of text does instead of all shrinking to the widest one.
Image fontGrid(const Font& font) {
    namespace c = cindral;
    const int w = 512, h = 256, cols = c::kColumnasFuente, rows = int(c::kFilasFuente.size()), cellH = h / rows;
    const int rim = 3;
    const float height = 52;
    Image img(w, h, 4, rgb(0, 0, 0, 0));
    for (const c::FilaFuente& row : c::kFilasFuente) {
        const int r = int(std::lround((1 - row.t1) * rows));  // t = 1 is the picture's top
        for (int k = 0; row.caracteres[k]; ++k) {
            const std::string glyph(1, row.caracteres[k]);
            const int column = row.primeraColumna + k;
            const int x0 = column * w / cols, cellW = (column + 1) * w / cols - x0;
            const int glyphW = font.measure(glyph, height) + 2 * rim + 2;
            Image drawn(glyphW, cellH, 4, rgb(0, 0, 0, 0));
            font.drawCentered(drawn, glyph, 0, 0, glyphW, cellH, height, rgb(255, 255, 255), rim, rgb(20, 20, 40));
            const int fitW = std::min(glyphW, cellW - 2);
            img.drawImage(drawn.scaled(fitW, cellH), x0 + (cellW - fitW) / 2, r * cellH);
        }
    }
    return img;
}

// A bright label on a dark panel: at half brightness it still reads as light on dark. Its
// height keeps the shape of an item of the menu in the 640 x 480 window.
Image menuItem(const Font& font, const std::string& label, Color accent) {
    namespace c = cindral;
    const int w = 512;
    const int h = int(std::lround(w * (c::kAltoItem * 480.0) / ((c::kMenuDerecha - c::kMenuIzquierda) * 640.0)));
    Image img(w, h, 3);
    img.verticalGradient(0, 0, w, h, rgb(26, 40, 86), rgb(10, 16, 40));
    img.strokeRect(0, 0, w, h, 4, accent);
    img.fillRect(4, 4, 10, h - 8, accent);
    img.fillRect(w - 14, 4, 10, h - 8, accent);
    const float size = font.fitHeight(label, w - 60, 42);
    font.drawCentered(img, label, 20, 0, w - 40, h, size, rgb(255, 250, 225), 2, rgb(0, 0, 0));
    return img;
}

struct Key {
    std::vector<std::string> caps;
    std::string caption;
};

// The keys of the game as key caps over what they do.
Image controlsStrip(const Font& bold, const Font& regular) {
    const int w = 1024, h = 128;
    Image img(w, h, 3);
    img.verticalGradient(0, 0, w, h, rgb(24, 30, 52), rgb(8, 10, 22));
    img.strokeRect(0, 0, w, h, 3, rgb(120, 200, 255));
    const std::vector<Key> keys = {
        {{"SPACE"}, "jump"},  {{"UP", "DOWN"}, "change lane"}, {{"P", "ESC"}, "pause"}, {{"1", "2", "3"}, "camera"},
        {{"O"}, "hide menu"}, {{"F11"}, "full screen"},        {{"Q"}, "quit"}};
    const int slot = (w - 16) / int(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const int sx = 8 + int(i) * slot;
        const Key& key = keys[i];
        const int gap = 6;
        std::vector<int> widths;
        int total = -gap;
        for (const std::string& cap : key.caps) {
            widths.push_back(std::max(40, bold.measure(cap, 26) + 18));
            total += widths.back() + gap;
        }
        int x = sx + (slot - total) / 2;
        for (size_t c = 0; c < key.caps.size(); ++c) {
            img.fillRoundedRect(x, 12, widths[c], 50, 8, rgb(210, 214, 226));
            img.fillRoundedRect(x + 3, 14, widths[c] - 6, 42, 6, rgb(250, 250, 252));
            bold.drawCentered(img, key.caps[c], x, 12, widths[c], 46, 26, rgb(20, 24, 40));
            x += widths[c] + gap;
        }
        const float size = regular.fitHeight(key.caption, slot - 6, 30);
        regular.drawCentered(img, key.caption, sx, 70, slot, 50, size, rgb(255, 230, 120));
    }
    return img;
}

}  // namespace

bool writeOverlayPictures(const std::string& root) {
    namespace a = cindral::assets;
    const Font bold(fontPath("DejaVuSans-Bold.ttf"));
    const Font regular(fontPath("DejaVuSans.ttf"));
    bool ok = writePng(root + "/" + a::kCrashFont, fontGrid(bold)) &&
              writePng(root + "/" + a::kControles, controlsStrip(bold, regular));
    // In the order of the pause pictures' list.
    const struct {
        const char* label;
        Color accent;
    } items[] = {{"RESUME", rgb(90, 220, 120)},           {"QUIT", rgb(240, 90, 80)},
                 {"SPEED: NORMAL", rgb(120, 200, 255)},   {"SPEED: LOW", rgb(120, 200, 255)},
                 {"SPEED: FAST", rgb(120, 200, 255)},     {"WIREFRAME: ON", rgb(255, 200, 80)},
                 {"WIREFRAME: OFF", rgb(255, 200, 80)},   {"SHADING: FLAT", rgb(200, 140, 255)},
                 {"SHADING: SMOOTH", rgb(200, 140, 255)}, {"TEXTURES: ON", rgb(255, 140, 200)},
                 {"TEXTURES: OFF", rgb(255, 140, 200)}};
    static_assert(sizeof(items) / sizeof(items[0]) == a::kPausa.size());
    for (size_t i = 0; ok && i < a::kPausa.size(); ++i)
        ok = writePng(root + "/" + a::kPausa[i], menuItem(bold, items[i].label, items[i].accent));
    return ok;
}

}  // namespace cindral_assets
