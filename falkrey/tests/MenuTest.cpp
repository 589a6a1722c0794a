#include <gtest/gtest.h>

#include "Menu.h"

namespace {

std::string show(std::optional<MenuAction> a) {
    if (!a) return "none";
    switch (*a) {
    case MenuAction::Play: return "play";
    case MenuAction::Settings: return "settings";
    case MenuAction::Quit: return "quit";
    case MenuAction::MainMenu: return "main menu";
    case MenuAction::Pause: return "pause";
    }
    return "?";
}

}  // namespace

TEST(Menu, MainMenuAreas) {
    struct Case {
        float x, y;
        std::optional<MenuAction> expected;
    };
    const Case cases[] = {
        {320, 200, MenuAction::Play},
        {320, 290, MenuAction::Settings},
        {320, 380, MenuAction::Quit},
        {200, 200, std::nullopt},
        {200, 290, MenuAction::Settings},
        {171, 266, MenuAction::Settings},
        {469, 314, MenuAction::Settings},
        // Every bound is strict.
        {230, 200, std::nullopt},
        {410, 200, std::nullopt},
        {320, 175, std::nullopt},
        {320, 220, std::nullopt},
        {170, 290, std::nullopt},
        {320, 315, std::nullopt},
        {320, 400, std::nullopt},
        {320, 240, std::nullopt},
        {10, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        Settings s;
        EXPECT_EQ(show(menuHit(Screen::MainMenu, c.x, c.y, s)), show(c.expected)) << c.x << ", " << c.y;
    }
}

TEST(Menu, SettingsRowsToggleTheirFlagOnBothScreens) {
    struct Case {
        float x, y;
        bool Settings::* flag;
    };
    const Case cases[] = {
        {600, 110, &Settings::fast},      {345, 110, &Settings::fast},     {600, 165, &Settings::wireframe},
        {420, 165, &Settings::wireframe}, {600, 225, &Settings::textures}, {420, 225, &Settings::textures},
        {600, 275, &Settings::smooth},    {150, 275, &Settings::smooth},
    };
    for (Screen state : {Screen::Settings, Screen::Pause}) {
        for (const Case& c : cases) {
            Settings s, before;
            auto hit = menuHit(state, c.x, c.y, s);
            EXPECT_EQ(show(hit), show(state == Screen::Settings ? MenuAction::Settings : MenuAction::Pause))
                << (state == Screen::Settings ? "settings: " : "pause: ") << c.x << ", " << c.y;
            EXPECT_NE(s.*c.flag, before.*c.flag) << c.x << ", " << c.y;
            // Only that flag changes.
            s.*c.flag = before.*c.flag;
            EXPECT_TRUE(s.fast == before.fast && s.wireframe == before.wireframe && s.textures == before.textures &&
                        s.smooth == before.smooth);
        }
    }
}

TEST(Menu, SettingsMissesAndBack) {
    Settings s;
    const Settings before = s;
    for (float x : {575.0f, 615.0f, 325.0f, 500.0f}) EXPECT_FALSE(menuHit(Screen::Settings, x, 110, s));
    EXPECT_FALSE(menuHit(Screen::Settings, 600, 92, s));
    EXPECT_FALSE(menuHit(Screen::Pause, 400, 165, s));
    EXPECT_FALSE(menuHit(Screen::Pause, 130, 275, s));
    EXPECT_EQ(s.fast, before.fast);
    EXPECT_EQ(s.wireframe, before.wireframe);
    EXPECT_EQ(s.smooth, before.smooth);

    EXPECT_EQ(show(menuHit(Screen::Settings, 320, 380, s)), show(MenuAction::MainMenu));
    EXPECT_EQ(show(menuHit(Screen::Pause, 320, 380, s)), show(MenuAction::Play));
    EXPECT_FALSE(menuHit(Screen::Pause, 245, 380, s));
    EXPECT_FALSE(menuHit(Screen::Pause, 320, 405, s));
}

TEST(Menu, WinScreenAnywhereAndPlayingNowhere) {
    Settings s;
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {320.0f, 240.0f}, {639.0f, 479.0f}})
        EXPECT_EQ(show(menuHit(Screen::Win, x, y, s)), show(MenuAction::MainMenu));
    EXPECT_FALSE(menuHit(Screen::Playing, 320, 200, s));
}

TEST(Menu, MarkerSpansTheBar) {
    MarkerSpan start = progressMarker(0), end = progressMarker(235), past = progressMarker(300);
    EXPECT_NEAR(start.left, 0.17f, 1e-6f);
    EXPECT_NEAR(start.right, 0.23f, 1e-6f);
    EXPECT_NEAR(end.left, 0.77f, 1e-6f);
    EXPECT_NEAR(end.right, 0.83f, 1e-6f);
    EXPECT_NEAR(past.left, 0.77f, 1e-6f);
    EXPECT_NEAR(past.right, 0.83f, 1e-6f);
    MarkerSpan half = progressMarker(117.5f);
    EXPECT_NEAR((half.left + half.right) / 2, 0.5f, 1e-6f);
}
