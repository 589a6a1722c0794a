#include "Text.h"

#include <utility>

#include "Assets.h"
#include "Painter.h"

Text::Text() : fontName_(assets::kTextFont) {}

Text::Text(std::string fontName, int size, std::string text, Colour colour)
    : fontName_(std::move(fontName)), size_(size), text_(std::move(text)), colour_(colour) {}

void Text::setText(const std::string& s) {
    if (s == text_) return;  // the same line needs no new rendering
    text_ = s;
    ++revision_;
}

void Text::setColour(Colour c) {
    if (c == colour_) return;
    colour_ = c;
    ++revision_;
}

void Text::draw(Painter& painter) const { painter.drawText(*this); }

TextQuad textQuad(Align align, int x, int y, int sw, int sh) {
    TextQuad q;
    q.top = y;
    q.bottom = y + sh;
    switch (align) {
    case Align::Left:
        q.left = x;
        q.right = x + sw;
        break;
    case Align::Centre:
        q.left = x - sw / 2;
        q.right = x + sw / 2;
        break;
    case Align::Right:
        q.left = x - sw;
        q.right = x;
        break;
    }
    return q;
}
