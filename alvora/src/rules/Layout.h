#pragma once
// Where everything of the five menu screens and the HUD stands, from the window's size: the
// menus in tenths of its height, centred across it. The menus, the level's texts and the
// tests read it.
#include <cstdlib>
#include <string>
#include <vector>

#include "Event.h"

enum class MenuKind { Main, Settings, Pause, Lights, Result };

// Every button of every screen.
enum class MenuItem {
    Play,
    Settings,
    Quit,
    LightsSettings,
    GameSpeed,
    Wireframe,
    Textures,
    ShadeModel,
    SettingsBack,
    Lights,
    LightsEnable,
    LightColor,
    LightFacing,
    LightsBack,
    Continue,
    PauseMenu,
    ResultMenu,
};

struct MenuRow {
    MenuItem item;
    std::string name;  // the label, or an option button's name before its value
    int tenths;        // its top, in tenths of the window's height
};

// A screen's buttons, top to bottom; the first is selected when the screen is built.
inline const std::vector<MenuRow>& menuRows(MenuKind kind) {
    static const std::vector<MenuRow> kMain = {
        {MenuItem::Play, "Play", 4}, {MenuItem::Settings, "Settings", 6}, {MenuItem::Quit, "Quit", 8}};
    static const std::vector<MenuRow> kSettings = {{MenuItem::LightsSettings, "Lights Settings", 3},
                                                   {MenuItem::GameSpeed, "Game Speed", 4},
                                                   {MenuItem::Wireframe, "Wireframe", 5},
                                                   {MenuItem::Textures, "Textures", 6},
                                                   {MenuItem::ShadeModel, "Shade Model", 7},
                                                   {MenuItem::SettingsBack, "Back", 8}};
    static const std::vector<MenuRow> kLights = {{MenuItem::Lights, "Lights", 4},
                                                 {MenuItem::LightsEnable, "Lights Enable", 5},
                                                 {MenuItem::LightColor, "Light Color", 6},
                                                 {MenuItem::LightFacing, "Light Facing", 7},
                                                 {MenuItem::LightsBack, "Back", 8}};
    static const std::vector<MenuRow> kPause = {{MenuItem::Continue, "Continue", 4}, {MenuItem::PauseMenu, "Menu", 6}};
    static const std::vector<MenuRow> kResult = {{MenuItem::ResultMenu, "Menu", 7}};
    switch (kind) {
    case MenuKind::Main: return kMain;
    case MenuKind::Settings: return kSettings;
    case MenuKind::Pause: return kPause;
    case MenuKind::Lights: return kLights;
    case MenuKind::Result: return kResult;
    }
    return kMain;
}

// The row of a button on its screen.
inline const MenuRow& menuRow(MenuKind kind, MenuItem item) {
    for (const MenuRow& r : menuRows(kind))
        if (r.item == item) return r;
    std::abort();  // a button asked of a screen it is not on
}

constexpr int kTitleTenths = 1;
constexpr int kButtonTextSize = 25;

struct ScreenPoint {
    int x = 0, y = 0;
};

inline int tenthOf(Viewport vp) { return vp.height / 10; }
inline int titleSize(Viewport vp) { return vp.width / 15; }
// A title's or a button's anchor: the centre of its top edge.
inline ScreenPoint rowAt(Viewport vp, int tenths) { return {vp.width / 2, tenths * tenthOf(vp)}; }

// The HUD: the score from the top-left corner, the seconds centred at the top, and the
// result screen's total centred in the middle of the window.
inline ScreenPoint scoreAt(Viewport) { return {0, 0}; }
inline ScreenPoint timeAt(Viewport vp) { return {vp.width / 2, 0}; }
inline ScreenPoint totalScoreAt(Viewport vp) { return {vp.width / 2, vp.height / 2}; }
