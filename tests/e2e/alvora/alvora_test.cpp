// alvora started from its play tree as a person runs it, under a private X server, driven
// through its menus, a run, the pause and result screens, and damaged play trees.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <csignal>
#include <climits>
#include <filesystem>
#include <set>
#include <fstream>
#include <sstream>
#include <string>

#include "Assets.h"
#include "Layout.h"
#include "drive.h"
#include "e2e.h"

using namespace e2e;
namespace fs = std::filesystem;

namespace {

const Rgb kYellow{255, 255, 0}, kWhite{255, 255, 255}, kBlue{0, 0, 255};

const Viewport kWindow{0, 0, 1280, 720};

// The window rows a title or a button's label covers in the layout of the window: from its
// top, as high as its writing.
struct Row {
    int y, h;
};
const Row kTitle{rowAt(kWindow, kTitleTenths).y, 110};
Row buttonRow(MenuKind kind, MenuItem item) { return {rowAt(kWindow, menuRow(kind, item).tenths).y, 40}; }

// Where the HUD's score line and the result's total are written.
double scoreLineShare(const Grab& g, Rgb c) {
    const ScreenPoint p = scoreAt(kWindow);
    return g.shareNear(c, 60, p.x, p.y, 200, 30);
}
double totalScoreShare(const Grab& g) {
    const ScreenPoint p = totalScoreAt(kWindow);
    return g.shareNear(kBlue, 60, p.x - 240, p.y, 480, 36);
}

double share(const Grab& g, Rgb c, Row r, int tolerance = 40) {
    return g.shareNear(c, tolerance, 0, r.y, g.width(), r.h);
}
bool hasColour(const Grab& g, Rgb c, Row r) { return share(g, c, r) > 0.002; }

// The width of the yellow writing in a row: tells a short title from a long one.
int yellowWidth(const Grab& g, Row r) {
    int left = g.width(), right = -1;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = 0; x < g.width(); ++x)
            if (g.at(x, y).near(kYellow, 40)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left;
}

// Pixels of a row that changed: a label's new value.
int changedIn(const Grab& a, const Grab& b, Row r) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = 0; x < a.width(); ++x) n += !a.at(x, y).near(b.at(x, y), 40);
    return n;
}

bool showsMainMenu(const Grab& g) {
    return !g.empty() && hasColour(g, kYellow, kTitle) &&
           hasColour(g, kWhite, buttonRow(MenuKind::Main, MenuItem::Play)) &&
           !hasColour(g, kWhite, buttonRow(MenuKind::Main, MenuItem::Settings)) &&
           hasColour(g, kYellow, buttonRow(MenuKind::Main, MenuItem::Settings));
}

// A level: the blue score line at the top left and the lit scene below it.
bool showsLevel(const Grab& g) { return !g.empty() && scoreLineShare(g, kBlue) > 0.02 && g.distinctColours() > 40; }

bool showsPause(const Grab& g) {
    return !g.empty() && hasColour(g, kYellow, kTitle) &&
           hasColour(g, kWhite, buttonRow(MenuKind::Pause, MenuItem::Continue)) && g.shareNear({0, 0, 0}, 8) > 0.9 &&
           scoreLineShare(g, kBlue) < 0.001;
}

// The result screen: its yellow title, the white "Menu" and the blue total score mid-window.
bool showsResult(const Grab& g) {
    return !g.empty() && hasColour(g, kYellow, kTitle) &&
           hasColour(g, kWhite, buttonRow(MenuKind::Result, MenuItem::ResultMenu)) && totalScoreShare(g) > 0.01;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

int countOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// A sparse file of 4 GiB in place of a file of the tree: no disk is used, and a reader that
// trusts it sets out to hold all of it.
void makeHuge(const TempTree& tree, const std::string& rel) {
    const std::string path = tree.root() + "/" + rel;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << ' ';
    fs::resize_file(path, std::uintmax_t{4} << 30);
}

// The most memory the running game of this tree has held, in KiB; 0 when it is not running.
long peakKiB(const TempTree& tree) {
    std::error_code ec;
    const fs::path exe = fs::canonical(gameLaunch("alvora", tree.root()).executable, ec);
    for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code gone;
        if (fs::read_symlink(it->path() / "exe", gone) != exe) continue;
        std::ifstream status(it->path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

// The orange faces of the cube about the middle of the window, where the camera looks.
int cubePixels(const Grab& g) {
    int n = 0;
    for (int y = 160; y < 560; y += 2)
        for (int x = 390; x < 890; x += 2) {
            const Rgb c = g.at(x, y);
            n += c.r > 150 && c.r - c.g > 40 && c.r - c.b > 120;
        }
    return n;
}

struct Game {
    Xvfb x;
    App app;
    explicit Game(const std::string& tree = "") : app(&x, gameLaunch("alvora", tree)) {}
    void start() {
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(app.waitForWindow(Ms(30000))) << app.err();
    }
    // Started and showing the main menu with "Play" selected.
    void startAtMenu() {
        start();
        ASSERT_TRUE(showsMainMenu(waitFor(showsMainMenu))) << app.err();
    }
    // From the main menu into the level: its first frame of play (showsLevel tells whether it came).
    Grab playFromMenu() {
        startAtMenu();
        key("Return");
        return waitFor(showsLevel, Ms(30000));
    }
    // q ends the program with status 0 from anywhere.
    void quit() {
        app.tap("q");
        EXPECT_EQ(app.waitExit(Ms(20000)), 0) << app.err();
    }
    Grab waitFor(bool (*pred)(const Grab&), Ms timeout = Ms(20000)) { return app.waitForGrab(pred, timeout); }
    // A menu holds the loop 100 ms after every key-down: leave it time.
    void key(const std::string& k) {
        app.tap(k);
        sleepFor(Ms(250));
    }
    // From the main menu, through the settings, and back.
    void halfSpeed() {
        key("Down");
        key("Return");  // Settings
        key("Down");
        for (int i = 0; i < 4; ++i) key("Return");  // Game Speed x2, x4, x0.25, x0.5
        key("Up");
        key("Up");
        key("Return");  // Back
        ASSERT_TRUE(showsMainMenu(waitFor(showsMainMenu)));
    }
    // From a level, paused, to the main menu.
    void backToMenu() {
        key("p");
        ASSERT_TRUE(showsPause(waitFor(showsPause)));
        key("Down");
        key("Return");
        ASSERT_TRUE(showsMainMenu(waitFor(showsMainMenu)));
    }
};

}  // namespace

TEST(Alvora, MenusRunPauseViewsAndQuit) {
    Game g;
    g.start();
    EXPECT_EQ(g.app.width(), 1280);
    EXPECT_EQ(g.app.height(), 720);
    Grab menu = g.waitFor(showsMainMenu);
    saveShot(menu, "alvora-main-menu");
    ASSERT_TRUE(showsMainMenu(menu));

    g.key("Down");
    const Row settingsRow = buttonRow(MenuKind::Main, MenuItem::Settings);
    Grab down = g.app.waitForGrab([&](const Grab& s) { return hasColour(s, kWhite, settingsRow); });
    EXPECT_TRUE(hasColour(down, kWhite, settingsRow)) << "Down selects Settings";
    EXPECT_FALSE(hasColour(down, kWhite, buttonRow(MenuKind::Main, MenuItem::Play)));
    g.key("Up");
    ASSERT_TRUE(showsMainMenu(g.waitFor(showsMainMenu)));

    g.key("Return");
    Grab run = g.waitFor(showsLevel, Ms(30000));
    saveShot(run, "alvora-level-side-view");
    ASSERT_TRUE(showsLevel(run)) << g.app.err();
    EXPECT_NE(g.app.out().find("PLAY\nPLAY\n"), std::string::npos) << g.app.out();
    // The run moves: the scene below the HUD changes.
    Grab later = g.app.waitForGrab([&](const Grab& s) { return s.differenceFrom(run) > 0.02; }, Ms(15000));
    EXPECT_GT(later.differenceFrom(run), 0.02);

    g.key("p");
    Grab paused = g.waitFor(showsPause);
    saveShot(paused, "alvora-pause");
    ASSERT_TRUE(showsPause(paused));
    g.key("Return");  // Continue
    ASSERT_TRUE(showsLevel(g.waitFor(showsLevel)));

    // The side view has the ground across the bottom; from behind, the track narrows into
    // the dark and the bottom corners are black.
    auto cornersDark = [](const Grab& s) {
        return s.mean(0, 620, 100, 100).g < 12 && s.mean(1180, 620, 100, 100).g < 12;
    };
    Grab side = g.app.grab();
    EXPECT_FALSE(cornersDark(side));
    g.key("v");
    Grab behind = g.app.waitForGrab(cornersDark, Ms(10000));
    saveShot(behind, "alvora-level-view-behind");
    EXPECT_TRUE(cornersDark(behind));
    g.key("v");
    Grab oblique = g.app.waitForGrab([&](const Grab& s) { return !cornersDark(s); }, Ms(10000));
    saveShot(oblique, "alvora-level-view-oblique");
    EXPECT_FALSE(cornersDark(oblique));
    EXPECT_GT(oblique.differenceFrom(side), 0.2);

    g.quit();
}

// Holding Down in the menu walks the selection through the buttons, each step drawn: the
// window shows every row selected in turn while the key is held, not only after it is let go.
TEST(Alvora, HoldingAKeyInTheMenuKeepsTheMenuDrawn) {
    Game g;
    g.start();
    ASSERT_TRUE(showsMainMenu(g.waitFor(showsMainMenu)));
    auto selectedRow = [](const Grab& s) {
        for (const MenuRow& r : menuRows(MenuKind::Main))
            if (hasColour(s, kWhite, buttonRow(MenuKind::Main, r.item))) return r.tenths;
        return 0;
    };
    std::set<int> seen;
    g.app.keyDown("Down");
    for (int i = 0; i < 60 && seen.size() < 3; ++i) {
        sleepFor(Ms(50));
        if (const int k = selectedRow(g.app.grab())) seen.insert(k);
    }
    g.app.keyUp("Down");
    EXPECT_EQ(seen.size(), 3u) << "the menu showed " << seen.size() << " of its 3 rows selected while Down was held";
    EXPECT_TRUE(g.app.running()) << g.app.err();
    g.quit();
}

// Wireframe on: the ground's sides, filled in the side view, become lines on black.
TEST(Alvora, WireframeSettingDrawsTheSceneAsOutlines) {
    Game g;
    Grab filled = g.playFromMenu();
    ASSERT_TRUE(showsLevel(filled));
    const double filledBlack = filled.shareNear({0, 0, 0}, 10, 0, 450, 1280, 270);
    EXPECT_LT(filledBlack, 0.05);
    g.backToMenu();
    g.key("Down");
    g.key("Return");  // Settings
    g.key("Down");
    g.key("Down");
    g.key("Return");  // Wireframe (ON)
    g.key("Up");
    g.key("Up");
    g.key("Up");
    g.key("Return");  // Back
    ASSERT_TRUE(showsMainMenu(g.waitFor(showsMainMenu)));
    g.key("Return");
    // The HUD lines are outlined quads too, so the level is known by its scene alone.
    Grab lines = g.app.waitForGrab(
        [](const Grab& s) { return !hasColour(s, kYellow, kTitle) && s.distinctColours() > 10; }, Ms(30000));
    sleepFor(Ms(500));
    lines = g.app.grab();
    saveShot(lines, "alvora-level-wireframe");
    EXPECT_FALSE(hasColour(lines, kYellow, kTitle)) << "not a menu";
    EXPECT_GT(lines.distinctColours(), 10) << "lines drawn";
    EXPECT_GT(lines.shareNear({0, 0, 0}, 10, 0, 450, 1280, 270), 0.5) << "outlines on black";
    g.quit();
}

// Platforms with spikes on them right after the start, high enough to run under, and
// spikes on the ground further on, seen in the three views.
TEST(Alvora, PlatformsAndSpikesAreDrawnInEveryView) {
    TempTree tree("alvora");
    std::string level = "<Level><Obstacles>";
    for (int x : {8, 11}) level += "<Obstacle x='" + std::to_string(x) + "' y='2'/>";
    level += "<Obstacle x='40'/><Obstacle x='44'/><Obstacle x='45'/></Obstacles><Platforms>";
    for (int x = 5; x < 14; ++x) level += "<Platform x='" + std::to_string(x) + "' y='2'/>";
    for (int x = 16; x < 19; ++x) level += "<Platform x='" + std::to_string(x) + "' y='3'/>";
    level += "</Platforms></Level>";
    tree.replace("assets/levels/level_1.xml", level);
    Game g(tree.root());
    ASSERT_TRUE(showsLevel(g.playFromMenu()));
    // The platforms' cyan rims, seen from the side and at an angle.
    auto cyan = [](const Grab& s) {
        int n = 0;
        for (int y = 0; y < s.height(); y += 2)
            for (int x = 0; x < s.width(); x += 2) {
                const Rgb c = s.at(x, y);
                n += c.g > c.r + 40 && c.b > c.r + 40;
            }
        return n > 200;
    };
    Grab side = g.app.grab();
    saveShot(side, "alvora-platforms-side");
    EXPECT_TRUE(cyan(side));
    g.key("v");
    sleepFor(Ms(300));
    Grab behind = g.app.grab();
    saveShot(behind, "alvora-platforms-behind");
    g.key("v");
    sleepFor(Ms(300));
    Grab oblique = g.app.grab();
    saveShot(oblique, "alvora-platforms-oblique");
    EXPECT_TRUE(cyan(oblique));
    EXPECT_GT(behind.differenceFrom(side), 0.2);
    EXPECT_GT(oblique.differenceFrom(behind), 0.2);
    g.quit();
}

TEST(Alvora, QuitButtonEndsWithStatusOne) {
    Game g;
    g.startAtMenu();
    g.key("Up");  // wraps to Quit
    g.app.tap("Return");
    EXPECT_EQ(g.app.waitExit(Ms(20000)), 1) << g.app.err();
}

TEST(Alvora, SettingsScreensChangeTheValuesShown) {
    Game g;
    g.startAtMenu();
    g.key("Down");
    g.key("Return");
    const Row lightsSettings = buttonRow(MenuKind::Settings, MenuItem::LightsSettings);
    const Row gameSpeed = buttonRow(MenuKind::Settings, MenuItem::GameSpeed);
    Grab settings = g.app.waitForGrab([&](const Grab& s) { return hasColour(s, kWhite, lightsSettings); });
    saveShot(settings, "alvora-settings");
    ASSERT_TRUE(hasColour(settings, kWhite, lightsSettings)) << "Lights Settings selected";
    EXPECT_NE(g.app.out().find("sttings\n"), std::string::npos);

    g.key("s");  // Game Speed
    Grab before = g.app.waitForGrab([&](const Grab& s) { return hasColour(s, kWhite, gameSpeed); });
    g.key("Return");
    Grab after = g.app.waitForGrab([&](const Grab& s) { return changedIn(s, before, gameSpeed) > 30; }, Ms(10000));
    EXPECT_GT(changedIn(after, before, gameSpeed), 30) << "Game Speed (x1) became (x2)";
    EXPECT_EQ(changedIn(after, before, buttonRow(MenuKind::Settings, MenuItem::Wireframe)), 0);
    EXPECT_TRUE(hasColour(after, kWhite, gameSpeed));
    saveShot(after, "alvora-settings-speed-x2");

    g.key("w");
    g.key("Return");  // Lights Settings
    const Row lightsRow = buttonRow(MenuKind::Lights, MenuItem::Lights);
    Grab lights = g.app.waitForGrab(
        [&](const Grab& s) { return hasColour(s, kWhite, lightsRow) && !hasColour(s, kYellow, lightsSettings); });
    saveShot(lights, "alvora-lights-settings");
    ASSERT_TRUE(hasColour(lights, kWhite, lightsRow)) << "Lights selected";
    g.key("Down");
    g.key("Down");  // Light Color
    Grab white = g.app.grab();
    g.key("Return");
    const Row colour = buttonRow(MenuKind::Lights, MenuItem::LightColor);
    Grab red = g.app.waitForGrab([&](const Grab& s) { return changedIn(s, white, colour) > 30; }, Ms(10000));
    EXPECT_GT(changedIn(red, white, colour), 30) << "Light Color (WHITE) became (RED)";
    g.quit();
}

TEST(Alvora, ACrashShowsGameOverAndMenuLeadsBack) {
    Game g;
    ASSERT_TRUE(showsLevel(g.playFromMenu()));
    // No jump: the first spike ends the run within seconds.
    Grab result = g.waitFor(showsResult, Ms(30000));
    saveShot(result, "alvora-game-over");
    ASSERT_TRUE(showsResult(result));
    const int gameOver = yellowWidth(result, kTitle);
    EXPECT_GT(gameOver, 300);
    EXPECT_LT(gameOver, 650) << "GAME OVER, not the longer LEVEL COMPLETED";
    g.key("Return");
    Grab back = g.waitFor(showsMainMenu);
    EXPECT_TRUE(showsMainMenu(back)) << "back on the main menu, Play selected";
    EXPECT_NE(g.app.out().find("Main\n"), std::string::npos);
    g.quit();
}

TEST(Alvora, WithoutADisplaySdlFailsToStart) {
    for (bool forced : {true, false}) {
        LaunchOptions o = gameLaunch("alvora");
        o.useDisplay = false;
        o.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        if (forced) o.env["SDL_VIDEODRIVER"] = "x11";
        if (forced) o.unsetEnv.pop_back();
        App app(nullptr, o);
        EXPECT_EQ(app.waitExit(Ms(20000)), 1) << (forced ? "x11 chosen" : "no driver chosen");
        const std::string err = app.err();
        const std::string prefix = "No se pudo iniciar SDL: ";
        ASSERT_EQ(err.rfind(prefix, 0), 0u) << err;
        EXPECT_GT(err.size(), prefix.size() + 1) << "no error text: " << err;
        EXPECT_EQ(err.back(), '\n');
    }
}

// Not well-formed level: the built-in one, whose end comes before its spikes, so at x4
// the run is completed in a few seconds without a jump.
TEST(Alvora, ABrokenLevelFilePlaysTheBuiltInLevelToItsEnd) {
    TempTree tree("alvora");
    tree.replace("assets/levels/level_1.xml", "<Level><Obstacles><Obstacle x='5'");
    Game g(tree.root());
    g.startAtMenu();
    g.key("Down");
    g.key("Return");
    g.key("Down");
    g.key("Return");
    g.key("Return");  // x4
    g.key("Up");
    g.key("Up");
    g.key("Return");  // Back
    ASSERT_TRUE(showsMainMenu(g.waitFor(showsMainMenu)));
    g.key("Return");
    ASSERT_TRUE(showsLevel(g.waitFor(showsLevel, Ms(30000))));
    Grab result = g.waitFor(showsResult, Ms(60000));
    saveShot(result, "alvora-level-completed");
    ASSERT_TRUE(showsResult(result));
    EXPECT_GT(yellowWidth(result, kTitle), 750) << "LEVEL COMPLETED";
    g.quit();
}

TEST(Alvora, MissingTextureOrFontsStillPlay) {
    for (bool fonts : {false, true}) {
        TempTree tree("alvora");
        if (fonts) tree.remove("assets/fonts");
        else tree.remove("assets/textures/cube.jpg");
        // A picture that claims 9000 x 9000 pixels (243 MB to decode) is refused before decoding.
        if (!fonts) tree.replace("assets/textures/platform.jpg", pngClaiming(9000, 9000));
        Game g(tree.root());
        g.start();
        sleepFor(Ms(1500));
        g.key("Return");
        Grab scene = g.app.waitForGrab([](const Grab& s) { return s.distinctColours() > 40; }, Ms(30000));
        saveShot(scene, fonts ? "alvora-no-fonts" : "alvora-no-cube-texture");
        EXPECT_GT(scene.distinctColours(), 40) << "the scene is drawn";
        if (fonts) {
            EXPECT_LT(scoreLineShare(scene, kBlue), 0.001) << "no text without fonts";
        }
        sleepFor(Ms(500));
        ASSERT_TRUE(g.app.running()) << g.app.err();
        g.quit();
        if (!fonts) {
            EXPECT_NE(g.app.out().find("Failed to load texture\n"), std::string::npos) << g.app.out();
            EXPECT_NE(g.app.err().find("platform.jpg: 9000 x 9000 pixels, more than 8192 on a side; not read\n"),
                      std::string::npos)
                << g.app.err();
        }
    }
}

TEST(Alvora, AMissingModelEndsWithTheLoadersMessage) {
    TempTree tree("alvora");
    tree.remove("assets/objects/cono.obj");
    Game g(tree.root());
    g.startAtMenu();
    g.app.tap("Return");
    EXPECT_EQ(g.app.waitExit(Ms(30000)), 1);
    EXPECT_NE(g.app.err().find("Cannot open file [assets/objects/cono.obj]"), std::string::npos) << g.app.err();
}

// Neighbouring pixels of the lower half whose red differs markedly: a textured ground
// shows its grain, an untextured one lit smoothly shows almost none.
int grain(const Grab& g) {
    if (g.empty()) return 0;
    int n = 0;
    for (int y = 480; y < 720; y += 4)
        for (int x = 0; x + 1 < g.width(); x += 2) n += std::abs(g.at(x, y).r - g.at(x + 1, y).r) > 12;
    return n;
}

// The light and render settings reach the next level: a red spot light on an untextured,
// flat-shaded scene; then with GL lighting off the scene is drawn unlit in its textures.
TEST(Alvora, SettingsTakeEffectInTheNextLevel) {
    Game g;
    Grab normal = g.playFromMenu();
    ASSERT_TRUE(showsLevel(normal));
    const Rgb plain = normal.mean(0, 480, 1280, 240);
    EXPECT_GT(grain(normal), 400) << "the ground's texture";
    g.backToMenu();

    g.key("Down");
    g.key("Return");  // Settings, "Lights Settings" selected
    for (int i = 0; i < 3; ++i) g.key("Down");
    g.key("Return");  // Textures (OFF)
    g.key("Down");
    g.key("Return");  // Shade Model (FLAT)
    for (int i = 0; i < 4; ++i) g.key("Up");
    g.key("Return");  // Lights Settings
    g.key("Down");
    g.key("Down");
    g.key("Return");  // Light Color (RED)
    g.key("Down");
    g.key("Down");
    g.key("Return");  // Back to the settings, still on "Lights Settings"
    g.key("Up");
    g.key("Return");  // Back
    ASSERT_TRUE(showsMainMenu(g.waitFor(showsMainMenu)));
    EXPECT_NE(g.app.out().find("sttings\nsttings\nMain\n"), std::string::npos) << g.app.out();
    g.key("Return");
    // An untextured scene has few colours: the level is known by its score line.
    auto hud = [](const Grab& s) { return !s.empty() && scoreLineShare(s, kBlue) > 0.02; };
    Grab red = g.app.waitForGrab(hud, Ms(30000));
    ASSERT_TRUE(hud(red));
    saveShot(red, "alvora-level-red-light-untextured");
    const Rgb r = red.mean(0, 480, 1280, 240);
    EXPECT_GT(r.r, 40) << toString(r);
    EXPECT_GT(r.r, 3 * r.g) << "lit red: " << toString(r);
    EXPECT_GT(r.r, 3 * r.b) << "lit red: " << toString(r);
    EXPECT_LT(grain(red), grain(normal) / 4) << "no texture";

    g.key("p");
    ASSERT_TRUE(showsPause(g.waitFor(showsPause)));
    g.key("Down");
    g.key("Return");  // Menu
    Grab again = g.waitFor(showsMainMenu);
    saveShot(again, "alvora-main-menu-again");
    ASSERT_TRUE(showsMainMenu(again));
    g.key("Down");
    g.key("Return");  // Settings: the selection kept on "Back"
    for (int i = 0; i < 4; ++i) g.key("Down");
    g.key("Return");  // Textures (ON)
    for (int i = 0; i < 3; ++i) g.key("Up");
    g.key("Return");  // Lights Settings: the selection kept on "Back"
    g.key("Down");
    g.key("Down");
    g.key("Return");  // Lights Enable (OFF)
    for (int i = 0; i < 3; ++i) g.key("Down");
    g.key("Return");  // Back
    g.key("Up");
    g.key("Return");  // Back
    ASSERT_TRUE(showsMainMenu(g.waitFor(showsMainMenu)));
    g.key("Return");
    Grab unlit = g.app.waitForGrab(hud, Ms(30000));
    ASSERT_TRUE(hud(unlit));
    saveShot(unlit, "alvora-level-unlit");
    const Rgb u = unlit.mean(0, 480, 1280, 240);
    EXPECT_GT(grain(unlit), 400) << "textured again";
    EXPECT_GT(u.r + u.g + u.b, plain.r + plain.g + plain.b)
        << "unlit textures are brighter than the lit scene: " << toString(u) << " vs " << toString(plain);
    EXPECT_GT(u.g, 3 * r.g) << "no longer red";
    g.quit();
}

// F11 gives 1920 x 1080 both ways; the screens fill the new window (the menus keep the
// layout they were built with) and the game goes on reacting to its keys.
TEST(Alvora, F11SwitchesTo1920By1080BothWaysAndPlayGoesOn) {
    Xvfb x(1920, 1080);
    App app(&x, gameLaunch("alvora"));
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(app.waitForWindow(Ms(30000))) << app.err();
    ASSERT_TRUE(showsMainMenu(app.waitForGrab(showsMainMenu, Ms(20000))));
    for (int turn = 0; turn < 2; ++turn) {
        app.tap("F11");
        sleepFor(Ms(1500));
        ASSERT_TRUE(app.running()) << app.err();
        EXPECT_EQ(app.width(), 1920) << "turn " << turn;
        EXPECT_EQ(app.height(), 1080) << "turn " << turn;
    }
    // The still menu is drawn in the window of the new size without another key (the grab of
    // the fullscreen window between the two turns shows nothing under this X server, the
    // game's frames or not).
    EXPECT_TRUE(showsMainMenu(app.waitForGrab(showsMainMenu, Ms(5000))));
    // Drawn from the window's top left: the layout of 1280 x 720, Down on "Settings".
    app.tap("Down");
    const Row settingsRow = buttonRow(MenuKind::Main, MenuItem::Settings);
    Grab down = app.waitForGrab([&](const Grab& s) { return hasColour(s, kWhite, settingsRow); }, Ms(10000));
    saveShot(down, "alvora-after-f11");
    EXPECT_TRUE(hasColour(down, kWhite, settingsRow)) << "Settings selected";
    EXPECT_TRUE(hasColour(down, kYellow, kTitle));
    sleepFor(Ms(250));
    app.tap("Up");
    sleepFor(Ms(250));
    app.tap("Return");
    Grab run = app.waitForGrab([](const Grab& s) { return scoreLineShare(s, kBlue) > 0.02; }, Ms(30000));
    saveShot(run, "alvora-level-after-f11");
    EXPECT_GT(scoreLineShare(run, kBlue), 0.02) << "the score line at the top left";
    const ScreenPoint time = timeAt({0, 0, 1920, 1080});
    EXPECT_GT(run.shareNear(kBlue, 60, time.x - 60, time.y, 120, 30), 0.005) << "the seconds line at the new centre";
    app.tap("q");
    EXPECT_EQ(app.waitExit(Ms(20000)), 0) << app.err();
}

// At half speed the cube runs through the first dozen units in each of the three views, to a
// spike that ends the run; whatever marks the start never stands between the camera and the
// cube.
TEST(Alvora, TheCubeStaysInSightFromTheFirstFrameInEveryView) {
    TempTree tree("alvora");
    tree.replace("assets/levels/level_1.xml", "<Level><Obstacles><Obstacle x='14'/></Obstacles></Level>");
    Game g(tree.root());
    g.startAtMenu();
    g.halfSpeed();
    for (int view = 0; view < 3; ++view) {
        g.key("Return");
        Grab first = g.waitFor(showsLevel, Ms(30000));
        ASSERT_TRUE(showsLevel(first)) << g.app.err();
        for (int i = 0; i < view; ++i) g.app.tap("v");
        Grab worst = first;
        int least = view == 0 ? cubePixels(first) : INT_MAX, seen = 0;
        for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < Ms(90000);) {
            Grab s = g.app.grab();
            if (showsResult(s)) break;
            if (!showsLevel(s)) continue;
            ++seen;
            if (const int n = cubePixels(s); n < least) {
                least = n;
                worst = s;
            }
        }
        saveShot(worst, "alvora-start-least-cube-view-" + std::to_string(view));
        EXPECT_GT(seen, 20) << "view " << view;
        EXPECT_GT(least, 300) << "view " << view << ": the cube hidden";
        ASSERT_TRUE(showsResult(g.waitFor(showsResult, Ms(30000)))) << "ran into the spike";
        g.key("Return");  // Menu
        ASSERT_TRUE(showsMainMenu(g.waitFor(showsMainMenu)));
    }
    g.quit();
}

// Every spike reads its model: the loader's warning about a material library it cannot find
// comes once per spike, on every Play, each followed by a blank line.
TEST(Alvora, TheLoadersWarningComesForEverySpikeOnEveryPlay) {
    TempTree tree("alvora");
    const std::string cono = "assets/objects/cono.obj";
    tree.replace(cono, "mtllib no-such.mtl\n" + readFile(tree.root() + "/" + cono));
    const int spikes = countOf(readFile(tree.root() + "/assets/levels/level_1.xml"), "<Obstacle ");
    ASSERT_GT(spikes, 1);
    const std::string warning =
        "Material file [ no-such.mtl ] not found in a path : \nFailed to load material file(s). Use default "
        "material.\n\n";
    Game g(tree.root());
    ASSERT_TRUE(showsLevel(g.playFromMenu())) << g.app.err();
    EXPECT_EQ(countOf(g.app.out(), warning), spikes) << g.app.out().substr(0, 600);
    g.backToMenu();
    g.key("Return");
    ASSERT_TRUE(showsLevel(g.waitFor(showsLevel, Ms(30000)))) << g.app.err();
    EXPECT_EQ(countOf(g.app.out(), warning), 2 * spikes);
    EXPECT_EQ(countOf(g.app.out(), "Failed to load texture"), 0);
    g.quit();
}

// Each of the game's readers meets a sparse file of 4 GiB: refused before it is read, with
// one line naming the file and its size, then what the game does with an unreadable file of
// that kind: the built-in level, the end of the program for a model, the loader's warning
// for a material library, an object without its image, text without its font.
TEST(Alvora, FilesOf4GiBAreRefusedBeforeTheyAreRead) {
    struct Case {
        const char* file;
        bool fatal;
        const char* out;
    } cases[] = {
        {"assets/levels/level_1.xml", false, ""},
        {"assets/objects/cono.obj", true, ""},
        {"assets/objects/huge.mtl", false, "Failed to load material file(s). Use default material.\n\n"},
        {"assets/textures/ground.jpg", false, "Failed to load texture\n"},
        {"assets/fonts/PUSAB___.ttf", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempTree tree("alvora");
        makeHuge(tree, c.file);
        const std::string cono = "assets/objects/cono.obj";
        if (fs::path(c.file).extension() == ".mtl")
            tree.replace(cono, std::string("mtllib ") + c.file + "\n" + readFile(tree.root() + "/" + cono));
        Game g(tree.root());
        g.start();
        sleepFor(Ms(1500));
        g.key("Return");  // Play
        if (c.fatal) {
            EXPECT_EQ(g.app.waitExit(Ms(30000)), 1) << g.app.err();
        } else {
            Grab scene = g.app.waitForGrab([](const Grab& s) { return s.distinctColours() > 40; }, Ms(30000));
            EXPECT_GT(scene.distinctColours(), 40) << "the scene is drawn";
            sleepFor(Ms(1000));
            ASSERT_TRUE(g.app.running()) << g.app.err();
            EXPECT_LT(peakKiB(tree), 1024 * 1024) << "no more than a GiB held";
            g.quit();
        }
        const std::string err = g.app.err();
        EXPECT_EQ(countOf(err, std::string(c.file) + " is 4294967296 bytes, more than "), 1) << err;
        EXPECT_NE(g.app.out().find(c.out), std::string::npos) << g.app.out().substr(0, 600);
    }
}

TEST(Alvora, ALevelFileThatIsADirectoryPlaysTheBuiltInLevel) {
    TempTree tree("alvora");
    tree.remove("assets/levels/level_1.xml");
    fs::create_directory(tree.root() + "/assets/levels/level_1.xml");
    Game g(tree.root());
    ASSERT_TRUE(showsLevel(g.playFromMenu())) << g.app.err();
    sleepFor(Ms(1000));
    ASSERT_TRUE(g.app.running()) << g.app.err();
    EXPECT_NE(g.app.err().find("assets/levels/level_1.xml is a directory"), std::string::npos) << g.app.err();
    g.quit();
}

// Started from a directory without its files: the first line says where to start it, and the
// game goes on as it does without them (a menu without text, each font said missing, then the
// first model missing).
TEST(Alvora, StartedFromAnotherDirectoryItSaysWhereToRunIt) {
    std::string dir = (fs::temp_directory_path() / "alvora-elsewhere-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(dir.data()));
    LaunchOptions o = gameLaunch("alvora");
    const std::string home = fs::canonical(o.runDir).string();
    o.runDir = dir;
    {
        Xvfb x;
        App app(&x, o);
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(app.waitForWindow(Ms(30000))) << app.err();
        sleepFor(Ms(1500));
        const std::string line = "alvora: cannot find its files from " + fs::canonical(dir).string() +
                                 ": run it from " + home +
                                 ", as \"./hexabound play alvora\" or the installed command \"alvora\" does\n";
        EXPECT_EQ(app.err().rfind(line, 0), 0u) << app.err();
        for (const std::string& font : {assets::kTextFont, assets::kTitleFont})
            EXPECT_EQ(countOf(app.err(), assets::kFontDir + font + " does not exist\n"), 1) << app.err();
        EXPECT_LT(app.grab().distinctColours(), 3) << "no text without the fonts";
        app.tap("Return");  // Play
        EXPECT_EQ(app.waitExit(Ms(30000)), 1) << app.err();
        EXPECT_EQ(countOf(app.err(), line), 1);
        EXPECT_NE(app.err().find("Cannot open file [assets/objects/cube.obj]"), std::string::npos) << app.err();
    }
    fs::remove_all(dir);
}

namespace {

// The files of the tree under a directory of it, or outside it.
std::vector<std::string> filesOfTheTree(const std::string& dir, bool under) {
    std::vector<std::string> files;
    for (const std::string& p : assets::allPaths())
        if ((p.rfind(dir, 0) == 0) == under) files.push_back(p);
    return files;
}

}  // namespace

// Each way a copy of the tree goes wrong, in every file the game opens but the models (which end
// the program when they cannot be read) at once: each file is named on standard error, and the
// game starts, plays without it and quits.
TEST(Alvora, EachDamagedFileIsSaidAndTheGamePlaysOn) {
    std::vector<DamageRow> rows;
    const std::vector<std::string> files = filesOfTheTree(assets::kObjectDir, false);
    for (Damage kind : {Damage::Pipe, Damage::Directory, Damage::Unreadable, Damage::Empty, Damage::RandomBytes})
        rows.push_back({files, kind});
    // A JPEG cut in half still decodes on some releases' decoders (the rest filled in grey), so
    // there is nothing to say of it: halves of the fonts and the level only.
    std::vector<std::string> halves;
    for (const std::string& f : files)
        if (f.rfind(assets::kTextureDir, 0) != 0) halves.push_back(f);
    rows.push_back({halves, Damage::Half});
    rows.push_back({filesOfTheTree(assets::kTextureDir, true), Damage::HugePicture});
    checkDamage("alvora", rows);
}

// A model that cannot be read ends the program with status 1 once Play builds the level, after
// one line that names it; each row damages the model read first, the cube's.
TEST(Alvora, ADamagedModelIsSaidAndEndsTheProgram) {
    const std::string cube = assets::modelPath(ObjectKind::Cube);
    for (Damage kind : {Damage::Pipe, Damage::Directory, Damage::Unreadable, Damage::Empty, Damage::RandomBytes}) {
        SCOPED_TRACE(damageName(kind));
        TempTree tree("alvora");
        if (!tree.damage(cube, kind)) continue;  // Unreadable, for root
        Game g(tree.root());
        g.startAtMenu();
        g.app.tap("Return");
        EXPECT_EQ(g.app.waitExit(Ms(30000)), 1) << g.app.err();
        EXPECT_NE(g.app.err().find(cube), std::string::npos) << g.app.err();
        EXPECT_EQ(sanitizerReport(g.app.err()), "");
    }
}

// A logout's SIGTERM and a Ctrl-C's SIGINT end the game at once with status 0 from every
// screen, the still ones too.
TEST(Alvora, SigtermAndSigintEndTheGameFromEveryScreen) {
    enum class Screen { Menu, Lights, Play, Pause, Result };
    struct Case {
        const char* screen;
        Screen where;
        int sig;
    } cases[] = {
        {"main menu", Screen::Menu, SIGTERM}, {"lights settings", Screen::Lights, SIGINT},
        {"play", Screen::Play, SIGTERM},      {"pause", Screen::Pause, SIGINT},
        {"result", Screen::Result, SIGTERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        TempTree tree("alvora");
        tree.replace(assets::kLevelPath, "<Level><Obstacles><Obstacle x='3'/></Obstacles></Level>");
        Game g(tree.root());
        g.startAtMenu();
        if (c.where == Screen::Lights) {
            g.key("Down");
            g.key("Return");
            g.key("Return");
            const auto lights = [](const Grab& s) {
                return hasColour(s, kWhite, buttonRow(MenuKind::Lights, MenuItem::Lights));
            };
            ASSERT_TRUE(lights(g.app.waitForGrab(lights)));
        } else if (c.where != Screen::Menu) {
            g.key("Return");
            ASSERT_TRUE(showsLevel(g.waitFor(showsLevel, Ms(30000)))) << g.app.err();
            if (c.where == Screen::Pause) {
                g.key("p");
                ASSERT_TRUE(showsPause(g.waitFor(showsPause)));
            } else if (c.where == Screen::Result) {
                ASSERT_TRUE(showsResult(g.waitFor(showsResult, Ms(30000))));
            }
        }
        sleepFor(Ms(500));
        g.app.signal(c.sig);
        EXPECT_EQ(g.app.waitExit(Ms(5000)), 0) << g.app.err();
    }
}

// The still screens wait for input instead of drawing the same picture again, and that breaks
// nothing a player sees: a key after a long wait is answered at once, a window uncovered or
// resized is drawn again without a key, and the pause screen is whole after a long pause, with
// play going on after it.
TEST(Alvora, StillScreensAnswerAtOnceAndAreDrawnAgain) {
    Game g;
    g.startAtMenu();
    sleepFor(Ms(2000));
    const Row settingsRow = buttonRow(MenuKind::Main, MenuItem::Settings);
    const auto pressed = std::chrono::steady_clock::now();
    g.app.tap("Down");
    Grab down = g.app.waitForGrab([&](const Grab& s) { return hasColour(s, kWhite, settingsRow); }, Ms(10000));
    EXPECT_TRUE(hasColour(down, kWhite, settingsRow));
    EXPECT_LT(std::chrono::steady_clock::now() - pressed, Ms(1500)) << "Down answered late";
    sleepFor(Ms(500));

    // Another program's window over the title, then gone: the title is drawn again.
    LaunchOptions cover;
    cover.executable = "/usr/bin/glxgears";
    cover.args = {"-geometry", "1280x300+0+0"};
    cover.runDir = fs::temp_directory_path().string();
    {
        App gears(&g.x, cover);
        ASSERT_TRUE(gears.waitForWindow(Ms(20000))) << gears.err();
        Grab covered = g.app.waitForGrab([](const Grab& s) { return !hasColour(s, kYellow, kTitle); }, Ms(10000));
        ASSERT_FALSE(hasColour(covered, kYellow, kTitle)) << "the title was not covered";
        gears.kill();
    }
    Grab uncovered = g.app.waitForGrab([](const Grab& s) { return hasColour(s, kYellow, kTitle); }, Ms(5000));
    saveShot(uncovered, "alvora-menu-uncovered");
    EXPECT_TRUE(hasColour(uncovered, kYellow, kTitle)) << "not drawn again once uncovered";
    EXPECT_TRUE(hasColour(uncovered, kWhite, settingsRow));

    g.key("Up");
    g.key("Return");
    ASSERT_TRUE(showsLevel(g.waitFor(showsLevel, Ms(30000)))) << g.app.err();
    g.key("p");
    ASSERT_TRUE(showsPause(g.waitFor(showsPause)));
    sleepFor(Ms(3000));
    Grab paused = g.app.grab();
    saveShot(paused, "alvora-pause-after-a-wait");
    EXPECT_TRUE(showsPause(paused)) << "the pause screen after 3 s";
    g.key("p");
    Grab again = g.waitFor(showsLevel);
    EXPECT_TRUE(showsLevel(again)) << "play goes on";
    g.quit();
}
