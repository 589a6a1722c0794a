// The menu pictures: the main menu's logo and buttons, the settings screen's title, row
// labels and value icons.
#include <string>

#include "ScreenLayout.h"
#include "brenmoor.h"
#include "image.h"
#include "noise.h"
#include "text.h"
#include "textures.h"

namespace {

using namespace ag;

const Color kBackground = rgb(0, 0, 0);  // the menus clear to black around the pictures

// A picture of the shape its area has on screen, times texels per window pixel.
struct Size {
    int w, h;
};
Size pictureFor(const MenuArea& area, int times, int per = 1) {
    const layout::PixelRect r = layout::pixelsOf(area);
    return {r.w * times / per, r.h * times / per};
}

Image logoTexture(const Font& bold, const Font& regular) {
    const auto [w, h] = pictureFor(layout::kLogo, 2);
    Image img(w, h, 3, kBackground);
    // A dusk sky with a row of cubes and spikes along a horizon.
    img.verticalGradient(0, 0, w, h, rgb(10, 20, 60), rgb(60, 110, 200));
    for (int x = 0; x < w; ++x) {
        float n = fbm(x / 90.0f, 3.0f, 3, 77);
        int top = 330 + static_cast<int>(n * 30);
        img.fillRect(x, top, 1, h - top, rgb(40, 120, 40));
    }
    img.fillRect(0, 380, w, 52, rgb(90, 60, 30));
    Rng rng(5);
    for (int i = 0; i < 14; ++i) {
        int x = 30 + i * 90 + rng.range(-10, 10);
        if (i % 3 == 1) {
            for (int row = 0; row < 40; ++row) {
                float half = 20.0f * row / 40;
                img.drawLine(x + 20 - half, 340 + row, x + 20 + half, 340 + row, 1.2f, rgb(190, 190, 210));
            }
        } else {
            int hgt = 40 * (1 + i % 2);
            img.fillRect(x, 380 - hgt, 40, hgt, rgb(120, 120, 130));
            img.strokeRect(x, 380 - hgt, 40, hgt, 3, rgb(70, 70, 80));
        }
    }
    bold.drawCentered(img, "HEXABOUND", 0, 30, w, 190, 170, rgb(255, 210, 50), 6, rgb(40, 20, 0), true);
    regular.drawCentered(img, "ZELK EDITION", 0, 215, w, 90, 72, rgb(235, 245, 255), 3, rgb(10, 20, 60), true);
    return img;
}

Image button(const Font& font, const std::string& label, int w, int h, bool active) {
    Image img(w, h, 3, kBackground);
    int margin = h / 8;
    drawButton(img, font, label, margin, margin, w - 2 * margin, h - 2 * margin, active);
    return img;
}

Image titleTexture(const Font& font) {
    const auto [w, h] = pictureFor(layout::kSettingsTitle, 2);
    Image img(w, h, 3, kBackground);
    img.verticalGradient(0, 20, w, h - 40, rgb(20, 30, 70), rgb(5, 10, 30));
    img.fillRect(0, 20, w, 4, rgb(255, 200, 40));
    img.fillRect(0, h - 24, w, 4, rgb(255, 200, 40));
    font.drawCentered(img, "SETTINGS", 0, 20, w, h - 40, 120, rgb(255, 210, 50), 4, rgb(40, 20, 0), true);
    return img;
}

Image valueIcon(const Font& font, const std::string& text, Color fill) {
    const auto [w, h] = pictureFor(layout::kSettingsValues[0], 4);
    Image img(w, h, 3, kBackground);
    img.fillRoundedRect(4, 4, w - 8, h - 8, 16, rgb(255, 255, 255));
    img.fillRoundedRect(10, 10, w - 20, h - 20, 12, fill);
    float ph = font.fitHeight(text, w - 28, 64);
    font.drawCentered(img, text, 0, 0, w, h, ph, rgb(255, 255, 255), 3, rgb(0, 0, 0));
    return img;
}

// A button's two pictures: as shown, and as shown while selected.
bool writeButton(const std::string& out, const Font& font, const char* path, const char* activePath,
                 const std::string& label, Size size) {
    bool ok = writePng(brenmoor::treePath(out, path), button(font, label, size.w, size.h, false));
    ok &= writePng(brenmoor::treePath(out, activePath), button(font, label, size.w, size.h, true));
    return ok;
}

}  // namespace

namespace brenmoor {

bool writeMenuPictures(const std::string& out) {
    Font bold(fontPath("DejaVuSans-Bold.ttf"));
    Font regular(fontPath("DejaVuSans.ttf"));
    bool ok = true;

    ok &= writePng(treePath(out, assets::kLogo), logoTexture(bold, regular));
    const char* buttons[][3] = {{assets::kPlayButton, assets::kPlayButtonActive, "PLAY"},
                                {assets::kSettingsButton, assets::kSettingsButtonActive, "SETTINGS"},
                                {assets::kQuitButton, assets::kQuitButtonActive, "QUIT"}};
    for (int i = 0; i < 3; ++i)
        ok &= writeButton(out, bold, buttons[i][0], buttons[i][1], buttons[i][2],
                          pictureFor(layout::kMainButtons[i], 8, 3));

    ok &= writePng(treePath(out, assets::kSettingsTitle), titleTexture(bold));
    // In the order of the settings rows.
    const char* rowLabels[] = {"SPEED", "WIREFRAME", "TEXTURES", "SMOOTH", "LIGHTING", "DIRECTION", "COLOR"};
    for (int i = 0; i < 7; ++i)
        ok &= writeButton(out, bold, assets::kSettingsLabels[i], assets::kSettingsLabelsActive[i], rowLabels[i],
                          pictureFor(layout::kSettingsLabels[i], 4));
    ok &= writePng(treePath(out, assets::kValueOne), valueIcon(bold, "1", rgb(40, 90, 200)));
    ok &= writePng(treePath(out, assets::kValueTwo), valueIcon(bold, "2", rgb(40, 90, 200)));
    ok &= writePng(treePath(out, assets::kValueThree), valueIcon(bold, "3", rgb(40, 90, 200)));
    ok &= writePng(treePath(out, assets::kValueOn), valueIcon(bold, "ON", rgb(30, 150, 50)));
    ok &= writePng(treePath(out, assets::kValueOff), valueIcon(bold, "OFF", rgb(180, 40, 40)));
    return ok;
}

}  // namespace brenmoor
