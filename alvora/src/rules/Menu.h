#pragma once
// A screen of the menus: a title and a column of buttons, one of them selected. Arrows or
// w/s move the selection, wrapping; Return released activates the selected button.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Button.h"
#include "Event.h"
#include "Layout.h"
#include "Settings.h"
#include "Text.h"

class Painter;

// What the buttons that leave a screen do; the game fills them in.
struct MenuActions {
    std::function<void()> play;          // main menu "Play"
    std::function<void()> openSettings;  // main menu "Settings"
    std::function<void()> quit;          // main menu "Quit"
    std::function<void()> openLights;    // settings "Lights Settings"
    std::function<void()> settingsBack;  // settings "Back"
    std::function<void()> lightsBack;    // lights settings "Back"
    std::function<void()> resume;        // pause "Continue"
    std::function<void()> backToMain;    // pause and result "Menu"
};

// After every key-down a menu holds the loop this long.
constexpr uint32_t kMenuKeyWaitMs = 100;

class Menu {
public:
    // Laid out for the viewport: title at a tenth of its height, buttons in tenths below.
    Menu(const std::string& title, MenuKind kind, Viewport viewport, const MenuActions& actions, Settings& settings);

    Response handleEvent(const Event& e);
    // Selected label white, the others yellow; a label is rendered again only when it changes.
    void refresh();
    void draw(Painter& painter) const;

    int count() const { return static_cast<int>(buttons.size()); }
    // The button of that label (an option button's name), or null.
    Button* find(const std::string& name) const;

    int selected = 0;
    std::vector<std::unique_ptr<Button>> buttons;
    Text title;
    MenuKind kind;

private:
    void select(int index);
};
