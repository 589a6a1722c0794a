#pragma once
// An option button: shows "name (value)" and steps to the next value, wrapping, each time
// it is activated, before its action runs.
#include <string>
#include <vector>

#include "Button.h"

class Button2 : public Button {
public:
    Button2(const std::string& name, int x, int y, std::function<void()> action, Colour colour,
            std::vector<std::string> options, int index);

    void handleEvent(const Event& e) override;
    const std::string& value() const;

    bool toggled = false;
    std::string name;
    std::vector<std::string> options;
    int index;
};
