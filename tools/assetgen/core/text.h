#pragma once
// Text drawn into images with a TrueType font (stb_truetype), for menu titles,
// buttons and labels.
#include <memory>
#include <string>
#include "image.h"

namespace ag {

// A Debian font file of tools/assetgen/system-files.list by its file name, e.g. "DejaVuSans-Bold.ttf"
// ("" when the list does not name it).
std::string fontPath(const std::string& fileName);

class Font {
public:
    explicit Font(const std::string& ttfPath);  // a failure is fatal: the generator stops
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Width in pixels of text at the given pixel height (cap-to-descender line height).
    int measure(const std::string& text, float pixelHeight) const;
    // Draws text with its top-left corner (of the line box) at (x, y); antialiased, blended.
    void draw(Image& img, const std::string& text, float x, float y, float pixelHeight, Color c) const;
    // Centred in the box; with an outline of outlineWidth pixels in outlineColor if > 0,
    // and a soft drop shadow if shadow is set.
    void drawCentered(Image& img, const std::string& text, int boxX, int boxY, int boxW, int boxH, float pixelHeight,
                      Color c, int outlineWidth = 0, Color outlineColor = {}, bool shadow = false) const;
    // The largest pixel height (<= maxHeight) at which text fits in maxWidth.
    float fitHeight(const std::string& text, int maxWidth, float maxHeight) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A menu button: rounded panel with a bevel and a centred label. The active form is
// plainly highlighted (bright fill, glowing border, arrow markers).
struct ButtonStyle {
    Color fill = rgb(40, 52, 86);
    Color border = rgb(120, 140, 200);
    Color text = rgb(235, 240, 255);
    Color activeFill = rgb(255, 196, 40);
    Color activeBorder = rgb(255, 255, 255);
    Color activeText = rgb(30, 20, 0);
};
void drawButton(Image& img, const Font& font, const std::string& label, int x, int y, int w, int h, bool active,
                const ButtonStyle& style = {});

}  // namespace ag
