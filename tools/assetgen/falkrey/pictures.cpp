// The picture screens: main menu, the settings strips and the win screen. Their buttons
// are painted over exactly the game's click areas.
#include <cmath>
#include <functional>

#include "Menu.h"
#include "falkrey.h"
#include "noise.h"
#include "text.h"
#include "textures.h"

namespace falkrey {

namespace {

using ag::Color;
using ag::Font;
using ag::Image;
using ag::rgb;

const int kW = 640, kH = 480;
const Color kTitle = rgb(255, 206, 60), kLabel = rgb(230, 236, 255), kInk = rgb(20, 16, 40);

int px(float v) { return int(std::lround(v)); }

// Dark space with a faint grid floor at the bottom.
Image backdrop(uint32_t seed) {
    Image img = ag::starfieldTexture(kW, kH, seed);
    Image veil(kW, kH, 4);
    veil.verticalGradient(0, 0, kW, kH, rgb(10, 6, 40, 90), rgb(40, 10, 60, 160));
    img.drawImage(veil, 0, 0);
    for (int i = 0; i <= 16; ++i) {  // perspective lines towards a vanishing point
        float x = -320 + i * 80.0f;
        img.drawLine(320, 300, x, kH, 1.0f, rgb(120, 80, 255, 70));
    }
    for (int j = 0; j < 6; ++j) {
        float y = 300 + 180 * std::pow(j / 5.0f, 1.8f);
        img.drawLine(0, y, kW, y, 1.0f, rgb(120, 80, 255, 60));
    }
    return img;
}

void button(Image& img, const Font& font, const std::string& label, const Rect& r, bool active) {
    ag::drawButton(img, font, label, px(r.left), px(r.top), px(r.right - r.left), px(r.bottom - r.top), active);
}

// A small square button with an arrow, left or right.
void arrowButton(Image& img, const Rect& r, bool pointsRight) {
    int x = px(r.left), y = px(r.top), w = px(r.right - r.left), h = px(r.bottom - r.top);
    img.fillRoundedRect(x + 2, y + 3, w, h, 6, rgb(0, 0, 0, 110));
    img.fillRoundedRect(x, y, w, h, 6, rgb(255, 206, 60));
    img.fillRoundedRect(x + 2, y + 2, w - 4, h - 4, 5, rgb(60, 70, 130));
    img.fillRoundedRect(x + 2, y + 2, w - 4, (h - 4) / 2, 5, rgb(255, 255, 255, 40));
    float cx = x + w / 2.0f, cy = y + h / 2.0f, s = std::min(w, h) * 0.28f;
    float tip = pointsRight ? cx + s : cx - s, back = pointsRight ? cx - s * 0.8f : cx + s * 0.8f;
    for (float dy = -s; dy <= s; dy += 0.5f) {
        float f = 1.0f - std::fabs(dy) / s;
        img.drawLine(back, cy + dy, back + (tip - back) * f, cy + dy, 1.2f, rgb(255, 240, 200));
    }
}

// One settings row: a panel, its name, the two arrows and the current value between them.
void settingsRow(Image& img, const Font& font, const std::string& name, const std::string& value, const areas::Row& row,
                 int panelTop, int panelBottom) {
    img.fillRoundedRect(14, panelTop, kW - 28, panelBottom - panelTop, 10, rgb(20, 24, 60, 170));
    int top = px(row.right.top), h = px(row.right.bottom - row.right.top);
    int labelRight = px(row.left.left) - 8;
    float lh = font.fitHeight(name, labelRight - 28, h * 0.72f);
    font.draw(img, name, 28, top + (h - lh) / 2.0f + lh * 0.05f, lh, kLabel);
    arrowButton(img, row.left, false);
    arrowButton(img, row.right, true);
    const Rect pill = areas::valueArea(row);
    int vx = px(pill.left), vw = px(pill.right) - vx;
    img.fillRoundedRect(vx, top, vw, h, h / 2, rgb(255, 206, 60, 230));
    float vh = font.fitHeight(value, vw - 16, h * 0.62f);
    font.drawCentered(img, value, vx, top, vw, h, vh, kInk);
}

struct SettingsValues {
    bool fast, wireframe, textures, smooth;
};

Image settingsCanvas(const Font& bold, const Font& plain, const SettingsValues& v) {
    Image img = backdrop(72);
    bold.drawCentered(img, "AJUSTES", 0, 14, kW, 64, 50, kTitle, 3, kInk, true);
    settingsRow(img, bold, "VELOCIDAD", v.fast ? "RÁPIDA" : "LENTA", areas::kSpeed, 86, 133);
    settingsRow(img, bold, "ALAMBRE", v.wireframe ? "SÍ" : "NO", areas::kWireframe, 145, 188);
    settingsRow(img, bold, "TEXTURAS", v.textures ? "SÍ" : "NO", areas::kTextures, 203, 245);
    settingsRow(img, bold, "LUZ", v.smooth ? "INTERPOLADA" : "FACETADA", areas::kShading, 259, 295);
    button(img, bold, "VOLVER", areas::kBack, false);
    plain.drawCentered(img, "Clic en las flechas para cambiar cada ajuste", 0, 312, kW, 30, 17, kLabel);
    plain.drawCentered(img, "En la pausa, VOLVER sigue la partida", 0, 418, kW, 24, 15, kLabel);
    return img;
}

// Rows y0..y1 of the canvas: one strip of the settings screen.
Image cut(const Image& canvas, int y0, int y1) {
    Image strip(canvas.width(), y1 - y0, 3);
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < canvas.width(); ++x) strip.set(x, y - y0, canvas.get(x, y));
    return strip;
}

bool writeSettingsStrips(const std::string& outDir, const Font& bold, const Font& plain) {
    // Canvas A holds the first of each pair of strips, canvas B the second.
    Image a = settingsCanvas(bold, plain, {false, false, true, true});
    Image b = settingsCanvas(bold, plain, {true, true, false, false});
    using namespace assets;
    const char* names[4][2] = {{kSlowTexture, kFastTexture},
                               {kWireOffTexture, kWireOnTexture},
                               {kTexOnTexture, kTexOffTexture},
                               {kSmoothTexture, kFlatTexture}};
    for (int i = 0; i < 4; ++i) {
        int y0 = px(kStripEdges[i] * kH), y1 = px(kStripEdges[i + 1] * kH);
        if (!ag::writePng(treePath(outDir, names[i][0]), cut(a, y0, y1)) ||
            !ag::writePng(treePath(outDir, names[i][1]), cut(b, y0, y1)))
            return false;
    }
    return true;
}

// A small rolling cube and spikes, as on the track.
void paintScene(Image& img) {
    img.fillRect(0, 452, kW, 28, rgb(0, 110, 30, 200));
    for (int i = 0; i < 3; ++i) {
        float x = 420 + i * 60.0f;
        for (float dy = 0; dy < 34; dy += 0.5f)
            img.drawLine(x - 17 + dy / 2, 452 - dy, x + 17 - dy / 2, 452 - dy, 1.2f, rgb(60, 60, 190));
    }
    img.fillRoundedRect(150, 412, 40, 40, 4, rgb(230, 120, 30));
    img.strokeRect(156, 418, 28, 28, 3, rgb(255, 240, 120));
}

Image mainMenu(const Font& bold, const Font& plain) {
    Image img = backdrop(71);
    bold.drawCentered(img, "HEXABOUND 3D", 0, 40, kW, 90, 72, kTitle, 4, kInk, true);
    plain.drawCentered(img, "salta los pinchos, sube a los bloques, llega a la meta", 0, 126, kW, 28, 17, kLabel);
    button(img, bold, "JUGAR", areas::kMainPlay, true);
    button(img, bold, "AJUSTES", areas::kMainSettings, false);
    button(img, bold, "SALIR", areas::kMainQuit, false);
    paintScene(img);
    plain.drawCentered(img, "Espacio saltar   P pausa   V cámara   K/L luz   R reiniciar   Q menú   Esc salir", 0, 326,
                       kW, 24, 14, kLabel);
    return img;
}

Image victory(const Font& bold, const Font& plain) {
    Image img = backdrop(73);
    ag::Rng rng(74);
    for (int i = 0; i < 160; ++i) {  // confetti
        Color c = rng.unit() < 0.5f ? rgb(255, 206, 60) : rng.unit() < 0.5f ? rgb(90, 220, 255) : rgb(255, 90, 160);
        img.fillRect(rng.range(0, kW - 6), rng.range(0, kH - 6), 6, 4, c);
    }
    bold.drawCentered(img, "¡VICTORIA!", 0, 120, kW, 120, 96, kTitle, 5, kInk, true);
    bold.drawCentered(img, "Has cruzado la meta", 0, 250, kW, 40, 30, kLabel, 2, kInk);
    plain.drawCentered(img, "Haz clic para volver al menú principal", 0, 330, kW, 30, 20, kLabel);
    return img;
}

}  // namespace

bool writePictures(const std::string& outDir) {
    Font bold(ag::fontPath("DejaVuSans-Bold.ttf"));
    Font plain(ag::fontPath("DejaVuSans.ttf"));
    return ag::writePng(treePath(outDir, assets::kMainMenuTexture), mainMenu(bold, plain)) &&
           ag::writePng(treePath(outDir, assets::kWinTexture), victory(bold, plain)) &&
           writeSettingsStrips(outDir, bold, plain);
}

}  // namespace falkrey
