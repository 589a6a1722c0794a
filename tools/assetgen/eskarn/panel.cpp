// The pause panel's pictures: a label plate per setting and the two check boxes. The
// panel is drawn on black, so the clear parts are black as well.
#include "Assets.h"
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
    Image img(256, 64, 4, kClear);
    img.fillRoundedRect(4, 5, 248, 54, 14, kBorder);
    img.fillRoundedRect(7, 8, 242, 48, 12, kPlate);
    img.verticalGradient(10, 10, 236, 18, rgb(70, 60, 140, 120), rgb(70, 60, 140, 0));
    const float size = font.fitHeight(word, 220, 34);
    font.drawCentered(img, word, 8, 8, 240, 48, size, kInk, 2, rgb(20, 14, 40), false);
    return img;
}

Image checkBox(bool ticked) {
    Image img(64, 64, 4, kClear);
    img.fillRoundedRect(6, 6, 52, 52, 10, kBorder);
    img.fillRoundedRect(10, 10, 44, 44, 8, ticked ? rgb(24, 70, 40) : kPlate);
    if (ticked) {
        const ag::Color tick = rgb(90, 240, 110);
        img.drawLine(18, 33, 28, 44, 7, tick);
        img.drawLine(28, 44, 47, 20, 7, tick);
    }
    return img;
}

struct Label {
    int slot;
    const char* word;
};

}  // namespace

bool writePanel(const std::string& outDir) {
    const ag::Font font(ag::fontPath("DejaVuSans-Bold.ttf"));
    const Label labels[] = {{kTexFlat, "Facetado"},     {kTexSmooth, "Interpolado"}, {kTexWireframe, "Wireframe"},
                            {kTexTextures, "Texturas"}, {kTexFast, "Cámara rápida"}, {kTexSlow, "Cámara lenta"}};
    for (const Label& l : labels)
        if (!ag::writePng(treePath(outDir, kTextureFiles[l.slot]), label(font, l.word))) return false;
    return ag::writePng(treePath(outDir, kTextureFiles[kTexCheck]), checkBox(true)) &&
           ag::writePng(treePath(outDir, kTextureFiles[kTexNoCheck]), checkBox(false));
}

}  // namespace eskarn
