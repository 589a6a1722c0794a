#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Menu.h"
#include "Tuning.h"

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
    MarkerSpan start = progressMarker(0), end = progressMarker(tuning::kWinX),
               past = progressMarker(tuning::kWinX + 65);
    EXPECT_NEAR(start.left, 0.17f, 1e-6f);
    EXPECT_NEAR(start.right, 0.23f, 1e-6f);
    EXPECT_NEAR(end.left, 0.77f, 1e-6f);
    EXPECT_NEAR(end.right, 0.83f, 1e-6f);
    EXPECT_NEAR(past.left, 0.77f, 1e-6f);
    EXPECT_NEAR(past.right, 0.83f, 1e-6f);
    MarkerSpan half = progressMarker(tuning::kWinX / 2);
    EXPECT_NEAR((half.left + half.right) / 2, 0.5f, 1e-6f);
}

namespace {

bool operator==(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string show(const Rect& r) {
    return std::to_string(r.left) + ".." + std::to_string(r.right) + " x " + std::to_string(r.top) + ".." +
           std::to_string(r.bottom);
}

}  // namespace

TEST(Menu, TheLayoutIsTheDesigns) {
    const struct {
        const char* what;
        Rect area, expected;
    } areas[] = {
        {"main menu: settings", areas::kMainSettings, {170, 265, 470, 315}},
        {"main menu: play", areas::kMainPlay, {230, 175, 410, 220}},
        {"main menu: quit", areas::kMainQuit, {230, 360, 410, 400}},
        {"speed, right", areas::kSpeed.right, {575, 92, 615, 127}},
        {"speed, left", areas::kSpeed.left, {325, 92, 365, 127}},
        {"wireframe, right", areas::kWireframe.right, {575, 150, 615, 183}},
        {"wireframe, left", areas::kWireframe.left, {400, 150, 435, 183}},
        {"textures, right", areas::kTextures.right, {575, 208, 615, 240}},
        {"textures, left", areas::kTextures.left, {400, 208, 435, 240}},
        {"shading, right", areas::kShading.right, {575, 262, 615, 290}},
        {"shading, left", areas::kShading.left, {130, 262, 165, 290}},
        {"back", areas::kBack, {245, 360, 395, 405}},
        {"progress bar", kProgressBar, {0.2f, 0.05f, 0.8f, 0.07f}},
    };
    for (const auto& a : areas) EXPECT_TRUE(a.area == a.expected) << a.what << ": " << show(a.area);
    const float strips[] = {0, 0.294f, 0.4159f, 0.5372f, 1};
    for (size_t i = 0; i < std::size(strips); ++i) EXPECT_EQ(kStripEdges[i], strips[i]) << "strip edge " << i;
    EXPECT_EQ(kMarkerTop, 0.02f);
    EXPECT_EQ(kMarkerBottom, 0.1f);
}

// Every click area of every screen answers all over its inside, its corners included, and
// misses on each of its four bounds; only a settings row's own flag changes.
TEST(Menu, EveryAreaAnswersInsideAndMissesOnItsBounds) {
    struct Area {
        Screen screen;
        Rect rect;
        std::optional<MenuAction> action;
        bool Settings::* flag;
    };
    std::vector<Area> all = {
        {Screen::MainMenu, areas::kMainSettings, MenuAction::Settings, nullptr},
        {Screen::MainMenu, areas::kMainPlay, MenuAction::Play, nullptr},
        {Screen::MainMenu, areas::kMainQuit, MenuAction::Quit, nullptr},
        {Screen::Settings, areas::kBack, MenuAction::MainMenu, nullptr},
        {Screen::Pause, areas::kBack, MenuAction::Play, nullptr},
    };
    const struct {
        const areas::Row& row;
        bool Settings::* flag;
    } rows[] = {{areas::kSpeed, &Settings::fast},
                {areas::kWireframe, &Settings::wireframe},
                {areas::kTextures, &Settings::textures},
                {areas::kShading, &Settings::smooth}};
    for (const auto& r : rows) {
        for (const Rect& rect : {r.row.right, r.row.left}) {
            all.push_back({Screen::Settings, rect, MenuAction::Settings, r.flag});
            all.push_back({Screen::Pause, rect, MenuAction::Pause, r.flag});
        }
    }
    const float in = 0.5f;  // a click this far inside a bound
    for (const Area& a : all) {
        const Rect& r = a.rect;
        const float midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
        const std::pair<float, float> inside[] = {
            {midX, midY},
            {r.left + in, r.top + in},
            {r.right - in, r.top + in},
            {r.left + in, r.bottom - in},
            {r.right - in, r.bottom - in},
        };
        const std::pair<float, float> onBounds[] = {{r.left, midY}, {r.right, midY}, {midX, r.top}, {midX, r.bottom}};
        for (auto [x, y] : inside) {
            Settings s;
            EXPECT_EQ(show(menuHit(a.screen, x, y, s)), show(a.action)) << show(r) << " at " << x << ", " << y;
            if (a.flag) {
                EXPECT_NE(s.*a.flag, Settings{}.*a.flag) << show(r) << " at " << x << ", " << y;
            }
        }
        for (auto [x, y] : onBounds) {
            Settings s;
            EXPECT_EQ(show(menuHit(a.screen, x, y, s)), "none") << show(r) << " at " << x << ", " << y;
            if (a.flag) {
                EXPECT_EQ(s.*a.flag, Settings{}.*a.flag) << show(r) << " at " << x << ", " << y;
            }
        }
    }
}
