#include "Button.h"

#include <utility>

#include "Assets.h"
#include "Layout.h"

Button::Button(const std::string& text, int x, int y, std::function<void()> act, Colour colour)
    : label(assets::kTextFont, kButtonTextSize, text, colour), x(x), y(y), action(std::move(act)) {
    label.align = Align::Centre;
    label.x = x;
    label.y = y;
}

void Button::handleEvent(const Event& e) {
    if (selected && activates(e) && action) action();
}
