// The pause panel's pictures: a label plate per setting and the two check boxes. The
// panel is drawn on black, so the clear parts are black as well.
#include "Assets.h"
#include "PanelLayout.h"
#include "eskarn.h"
#include "text.h"

namespace eskarn {

namespace {

using ag::Image;
using ag::rgb;

const ag::Color kClear = rgb(0, 0, 0, 0);
const ag::Color kPlate = rgb(34, 30, 72);
const ag::Color kBorder = rgb(150, 120, 230);
const ag::Color kInk = rgb(245, 240, 255);

Image label(const ag::Font& font, const std::string& word) {
    Image img(kLabelWidth, kLabelHeight, 4, kClear);
    img.fillRoundedRect(4, 5, 248, 54, 14, kBorder);
    img.fillRoundedRect(7, 8, 242, 48, 12, kPlate);
    img.verticalGradient(10, 10, 236, 18, rgb(70, 60, 140, 120), rgb(70, 60, 140, 0));
    const float size = font.fitHeight(word, 220, 34);
    font.drawCentered(img, word, 8, 8, 240, 48, size, kInk, 2, rgb(20, 14, 40), false);
    return img;
}

Image checkBox(bool ticked) {
    Image img(kCheckBoxSide, kCheckBoxSide, 4, kClear);
    img.fillRoundedRect(6, 6, 52, 52, 10, kBorder);
    img.fillRoundedRect(10, 10, 44, 44, 8, ticked ? rgb(24, 70, 40) : kPlate);
    if (ticked) {
        const ag::Color tick = rgb(90, 240, 110);
        img.drawLine(18, 33, 28, 44, 7, tick);
        img.drawLine(28, 44, 47, 20, 7, tick);
    }
    return img;
}

const char* word(PanelRow row) {
    switch (row) {
    case PanelRow::Flat: return "Facetado";
    case PanelRow::Smooth: return "Interpolado";
    case PanelRow::Wireframe: return "Wireframe";
    case PanelRow::Textures: return "Texturas";
    case PanelRow::Fast: return "Cámara rápida";
    case PanelRow::Slow: return "Cámara lenta";
    }
    return "";
}

}  // namespace

bool writePanel(const std::string& outDir) {
    const ag::Font font(ag::fontPath("DejaVuSans-Bold.ttf"));
    for (const PanelRowLayout& r : kPanelRows)
        if (!ag::writePng(treePath(outDir, kTextureFiles[r.label]), label(font, word(r.row)))) return false;
    return ag::writePng(treePath(outDir, kTextureFiles[kTexCheck]), checkBox(true)) &&
           ag::writePng(treePath(outDir, kTextureFiles[kTexNoCheck]), checkBox(false));
}

}  // namespace eskarn
