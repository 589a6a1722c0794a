#pragma once
// A menu button: a centred label that runs its action when Return is released while the
// button is selected.
#include <functional>
#include <string>

#include "Event.h"
#include "Text.h"

class Button {
public:
    Button(const std::string& label, int x, int y, std::function<void()> action, Colour colour);
    virtual ~Button() = default;
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    virtual void handleEvent(const Event& e);

    Text label;
    int x, y;
    bool selected = false;
    bool highlighted = false;  // the label is drawn in the highlight colour
    std::function<void()> action;

protected:
    static bool activates(const Event& e) { return e.type == EventType::KeyUp && e.key == Key::Return; }
};
