#include <gtest/gtest.h>

#include "Assets.h"
#include "Menu.h"
#include "TestSupport.h"

namespace {

struct MenuTest : ::testing::Test {
    Settings settings;
    MenuActions actions;
    std::vector<std::string> ran;

    void SetUp() override {
        actions.play = [this] { ran.push_back("play"); };
        actions.openSettings = [this] { ran.push_back("settings"); };
        actions.quit = [this] { ran.push_back("quit"); };
    }
    Menu mainMenu() { return Menu("HEXABOUND 3D", MenuKind::Main, Viewport{0, 0, 1280, 720}, actions, settings); }
};

}  // namespace

TEST_F(MenuTest, LaidOutInTenthsOfTheWindow) {
    const Menu m = mainMenu();
    EXPECT_EQ(m.title.fontName(), "OXYGENE1.ttf");
    EXPECT_EQ(m.title.size(), 85);
    EXPECT_EQ(m.title.colour(), kYellow);
    EXPECT_EQ(m.title.x, 640);
    EXPECT_EQ(m.title.y, 72);
    ASSERT_EQ(m.count(), 3);
    const char* labels[] = {"Play", "Settings", "Quit"};
    for (int i = 0; i < 3; ++i) {
        const Button& b = *m.buttons[static_cast<size_t>(i)];
        EXPECT_EQ(b.label.text(), labels[i]);
        EXPECT_EQ(b.label.size(), 25);
        EXPECT_EQ(b.label.align, Align::Centre);
        EXPECT_EQ(b.x, 640);
        EXPECT_EQ(b.y, 72 * (4 + 2 * i));
        EXPECT_EQ(b.selected, i == 0);
    }
    const Menu settingsMenu("SETTINGS", MenuKind::Settings, Viewport{0, 0, 1280, 720}, actions, settings);
    ASSERT_EQ(settingsMenu.count(), 6);
    EXPECT_EQ(settingsMenu.buttons[0]->y, 216);
    EXPECT_EQ(settingsMenu.buttons[1]->label.text(), "Game Speed (x1)");
    EXPECT_EQ(settingsMenu.buttons[5]->y, 576);
}

TEST_F(MenuTest, SelectionWrapsBothWaysWithArrowsAndWS) {
    Menu m = mainMenu();
    struct Step {
        Key key;
        int selected;
    } steps[] = {{Key::Up, 2}, {Key::Up, 1}, {Key::Down, 2}, {Key::Down, 0}, {Key::S, 1}, {Key::W, 0}, {Key::W, 2}};
    for (const Step& s : steps) {
        EXPECT_EQ(m.handleEvent(keyDown(s.key)).waitMs, kMenuKeyWaitMs);
        EXPECT_EQ(m.selected, s.selected);
        for (int i = 0; i < m.count(); ++i) EXPECT_EQ(m.buttons[static_cast<size_t>(i)]->selected, i == s.selected);
    }
    EXPECT_EQ(m.handleEvent(keyDown(Key::Other)).waitMs, 100u) << "every key-down waits a tenth of a second";
    EXPECT_EQ(m.handleEvent(keyUp(Key::Down)).waitMs, 0u);
    EXPECT_FALSE(m.handleEvent(keyDown(Key::Return)).quit);
}

TEST_F(MenuTest, ReturnReleasedRunsOnlyTheSelectedButton) {
    Menu m = mainMenu();
    m.handleEvent(keyDown(Key::Return));
    EXPECT_TRUE(ran.empty()) << "held Return does nothing";
    m.handleEvent(keyUp(Key::Return));
    EXPECT_EQ(ran, (std::vector<std::string>{"play"}));
    m.handleEvent(keyDown(Key::Down));
    m.handleEvent(keyUp(Key::Space));
    m.handleEvent(keyUp(Key::Return));
    EXPECT_EQ(ran, (std::vector<std::string>{"play", "settings"}));
}

TEST_F(MenuTest, RefreshRecoloursOnlyTheLabelsThatChange) {
    Menu m = mainMenu();
    m.refresh();
    EXPECT_EQ(m.buttons[0]->label.colour(), kWhite);
    EXPECT_EQ(m.buttons[1]->label.colour(), kYellow);
    const unsigned quit = m.buttons[2]->label.revision();
    m.handleEvent(keyDown(Key::Down));
    m.refresh();
    EXPECT_EQ(m.buttons[0]->label.colour(), kYellow);
    EXPECT_EQ(m.buttons[1]->label.colour(), kWhite);
    EXPECT_EQ(m.buttons[2]->label.revision(), quit);
    RecordingPainter painter;
    m.draw(painter);
    EXPECT_EQ(painter.calls,
              (std::vector<std::string>{"text HEXABOUND 3D", "text Play", "text Settings", "text Quit"}));
}

// Every screen at two window sizes: the title a tenth down, the buttons in tenths below it,
// all centred, in their fonts and colours.
TEST_F(MenuTest, EveryScreenHasItsButtonsOnItsRows) {
    struct Row {
        const char* label;
        int tenths;
    };
    struct Screen {
        MenuKind kind;
        const char* title;
        std::vector<Row> rows;
    } screens[] = {
        {MenuKind::Main, "HEXABOUND 3D", {{"Play", 4}, {"Settings", 6}, {"Quit", 8}}},
        {MenuKind::Settings,
         "SETTINGS",
         {{"Lights Settings", 3},
          {"Game Speed (x1)", 4},
          {"Wireframe (OFF)", 5},
          {"Textures (ON)", 6},
          {"Shade Model (SMOOTH)", 7},
          {"Back", 8}}},
        {MenuKind::Pause, "PAUSE", {{"Continue", 4}, {"Menu", 6}}},
        {MenuKind::Lights,
         "LIGHTS SETTINGS",
         {{"Lights (ON)", 4},
          {"Lights Enable (ON)", 5},
          {"Light Color (WHITE)", 6},
          {"Light Facing (FRONT)", 7},
          {"Back", 8}}},
        {MenuKind::Result, "GAME OVER", {{"Menu", 7}}},
    };
    for (const Viewport vp : {Viewport{0, 0, 1280, 720}, Viewport{0, 0, 1919, 1079}}) {
        for (const Screen& screen : screens) {
            const Menu m(screen.title, screen.kind, vp, actions, settings);
            const std::string what = std::string(screen.title) + " at " + std::to_string(vp.width);
            EXPECT_EQ(m.title.text(), screen.title) << what;
            EXPECT_EQ(m.title.size(), vp.width / 15) << what;
            EXPECT_EQ(m.title.x, vp.width / 2) << what;
            EXPECT_EQ(m.title.y, vp.height / 10) << what;
            EXPECT_EQ(m.title.fontName(), assets::kTitleFont) << what;
            EXPECT_EQ(m.title.colour(), kYellow) << what;
            EXPECT_EQ(m.title.align, Align::Centre) << what;
            ASSERT_EQ(m.count(), static_cast<int>(screen.rows.size())) << what;
            for (size_t i = 0; i < screen.rows.size(); ++i) {
                const Button& b = *m.buttons[i];
                EXPECT_EQ(b.label.text(), screen.rows[i].label) << what;
                EXPECT_EQ(b.x, vp.width / 2) << what << ", " << screen.rows[i].label;
                EXPECT_EQ(b.y, screen.rows[i].tenths * (vp.height / 10)) << what << ", " << screen.rows[i].label;
                EXPECT_EQ(b.label.x, b.x) << what;
                EXPECT_EQ(b.label.y, b.y) << what;
                EXPECT_EQ(b.label.fontName(), assets::kTextFont) << what;
                EXPECT_EQ(b.label.size(), 25) << what;
                EXPECT_EQ(b.label.colour(), kYellow) << what << ": yellow until the first refresh";
                EXPECT_EQ(b.label.align, Align::Centre) << what;
                EXPECT_EQ(b.selected, i == 0) << what << ", " << screen.rows[i].label;
            }
        }
    }
}

namespace {

// The settings that differ, by name.
std::string settingsChanged(const Settings& a, const Settings& b) {
    std::string out;
    const auto add = [&](bool changed, const char* name) {
        if (changed) out += (out.empty() ? "" : ", ") + std::string(name);
    };
    add(a.gameSpeed != b.gameSpeed, "gameSpeed");
    add(a.wireframe != b.wireframe, "wireframe");
    add(a.textures != b.textures, "textures");
    add(a.smoothShading != b.smoothShading, "smoothShading");
    add(a.lights != b.lights, "lights");
    add(a.lightsEnable != b.lightsEnable, "lightsEnable");
    add(a.lightColor != b.lightColor, "lightColor");
    add(a.lightFacing != b.lightFacing, "lightFacing");
    return out;
}

}  // namespace

// Every row of every screen: Up and Down (and w and s) reach it with wrapping, and Return
// released on it runs its own action or changes its own setting, and nothing else.
TEST_F(MenuTest, EveryButtonOfEveryScreenDoesItsOwnThing) {
    std::vector<std::string> ran;
    MenuActions all;
    all.play = [&] { ran.push_back("play"); };
    all.openSettings = [&] { ran.push_back("openSettings"); };
    all.quit = [&] { ran.push_back("quit"); };
    all.openLights = [&] { ran.push_back("openLights"); };
    all.settingsBack = [&] { ran.push_back("settingsBack"); };
    all.lightsBack = [&] { ran.push_back("lightsBack"); };
    all.resume = [&] { ran.push_back("resume"); };
    all.backToMain = [&] { ran.push_back("backToMain"); };
    struct Screen {
        MenuKind kind;
        std::vector<std::string> does;
    } screens[] = {
        {MenuKind::Main, {"play", "openSettings", "quit"}},
        {MenuKind::Settings, {"openLights", "gameSpeed", "wireframe", "textures", "smoothShading", "settingsBack"}},
        {MenuKind::Lights, {"lights", "lightsEnable", "lightColor", "lightFacing", "lightsBack"}},
        {MenuKind::Pause, {"resume", "backToMain"}},
        {MenuKind::Result, {"backToMain"}},
    };
    for (const Screen& screen : screens) {
        const int n = static_cast<int>(screen.does.size());
        for (int row = 0; row < n; ++row) {
            for (bool upward : {false, true}) {
                Settings s;
                Menu m("", screen.kind, Viewport{}, all, s);
                // Down row times, or Up the other way round, w and s taking turns with the arrows.
                const int presses = upward ? (n - row) % n : row;
                for (int i = 0; i < presses; ++i) {
                    const Key k = upward ? (i % 2 ? Key::W : Key::Up) : (i % 2 ? Key::S : Key::Down);
                    EXPECT_EQ(m.handleEvent(keyDown(k)).waitMs, kMenuKeyWaitMs);
                }
                ASSERT_EQ(m.selected, row) << screen.does[static_cast<size_t>(row)] << (upward ? " from below" : "");
                const Settings before = s;
                m.handleEvent(keyDown(Key::Return));
                EXPECT_TRUE(ran.empty() && settingsChanged(before, s).empty()) << "Return held does nothing";
                m.handleEvent(keyUp(Key::Return));
                std::string did = settingsChanged(before, s);
                for (const std::string& a : ran) did += (did.empty() ? "" : ", ") + a;
                ran.clear();
                EXPECT_EQ(did, screen.does[static_cast<size_t>(row)]);
            }
        }
    }
}
