#pragma once
// One line of TrueType text drawn in window pixels (origin top-left, y down). The platform
// renders it; the rules keep what it says, its font, colour and place.
#include <cstdint>
#include <memory>
#include <string>

class Painter;

struct Colour {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b; }
};

constexpr Colour kYellow{255, 255, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlue{0, 0, 255};

// Which point of the line x names.
enum class Align { Left, Centre, Right };

// The platform's rendering of a line (pixels, texture), kept until the line changes and
// released with the Text.
class RenderedText {
public:
    virtual ~RenderedText() = default;
};

class Text {
public:
    Text();  // "PUSAB___.ttf" at 20, blue, empty, left-aligned at (0, 0)
    Text(std::string fontName, int size, std::string text, Colour colour);

    void setText(const std::string& s);
    void setColour(Colour c);
    void draw(Painter& painter) const;

    const std::string& fontName() const { return fontName_; }
    int size() const { return size_; }
    const std::string& text() const { return text_; }
    Colour colour() const { return colour_; }
    // Changes whenever the line must be rendered again.
    unsigned revision() const { return revision_; }

    Align align = Align::Left;
    int x = 0, y = 0;

    mutable std::unique_ptr<RenderedText> rendered;
    mutable unsigned renderedRevision = 0;

private:
    std::string fontName_;
    int size_ = 20;
    std::string text_;
    Colour colour_ = kBlue;
    unsigned revision_ = 1;
};

struct TextQuad {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Where a rendered line of sw x sh pixels goes: top at y; centred lines lose a pixel when
// sw is odd (sw / 2 on both sides).
TextQuad textQuad(Align align, int x, int y, int sw, int sh);
