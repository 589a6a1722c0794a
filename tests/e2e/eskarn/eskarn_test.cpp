// eskarn started from its play tree, driven with real keys and clicks.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Assets.h"
#include "PanelLayout.h"
#include "ProgressBar.h"
#include "drive.h"
#include "e2e.h"

using namespace e2e;

namespace {

const Ms kLong(30000);

constexpr int kWidth = 640, kHeight = 480;

// The progress bar's frame and its inner black strip; the fill is looked for along the strip's middle row.
constexpr ProgressBar kBar = progressBar(0, kWidth, kHeight);
constexpr int kBarLeft = kBar.strip.x, kBarRight = kBar.strip.x + kBar.strip.width;
constexpr int kBarRow = kBar.strip.topRow(kHeight) + kBar.strip.height / 2;

// A picture of the screen as a rectangle of the window's grabs.
Rect rectOf(const ScreenRect& r) { return {r.x, r.topRow(kHeight), r.width, r.height}; }

const PanelRowLayout& panelRow(PanelRow row) {
    for (const PanelRowLayout& r : kPanelRows)
        if (r.row == row) return r;
    return kPanelRows[0];
}

// The middle of a row's click range, in its check box column or beside it.
int clickRow(PanelRow row) { return (panelRow(row).clickTop + panelRow(row).clickEnd) / 2; }
constexpr int kCheckColumnMiddle = (kCheckColumnLeft + kCheckColumnRight) / 2;
constexpr int kBesideCheckColumn = kCheckColumnLeft - 24;

// How far the bar's light fill reaches from its left end, in pixels.
int progressFill(const Grab& g) {
    int x = kBarLeft;
    while (x < kBarRight) {
        const Rgb c = g.at(x, kBarRow);
        if (c.r + c.g + c.b < 300) break;
        ++x;
    }
    return x - kBarLeft;
}

// The frame's top rows in grey and the strip's left part in black.
const Rect kFrameTop{kBar.frame.x + 1, kBar.frame.topRow(kHeight) + 1, kBar.strip.width, 3};
const Rect kStripLeft{kBar.strip.x + 52, kBar.strip.topRow(kHeight) + 8, 20, 30};
bool barFramed(const Grab& g) {
    return g.mean(kFrameTop).near({170, 174, 184}, 45) && g.mean(kStripLeft).near({15, 15, 18}, 20);
}

// The panel: the plate of the top label, left of its word.
const Rect kTopLabel = rectOf(labelRect(panelRow(PanelRow::Flat), kWidth, kHeight));
const Rect kTopPlate{kTopLabel.x + 9, kTopLabel.y + 22, 8, 20};
bool panelShown(const Grab& g) { return g.mean(kTopPlate).near({34, 30, 72}, 24); }

// Share of the wireframe row's check box painted with the tick's green.
const Rect kWireframeBox = rectOf(checkBoxRect(panelRow(PanelRow::Wireframe), false, kWidth, kHeight));
double tickShare(const Grab& g) { return g.shareNear({90, 240, 110}, 50, kWireframeBox); }

// Share of strongly green pixels: the door at a level's end.
double greenShare(const Grab& g) {
    int n = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            const Rgb c = g.at(x, y);
            n += c.g > 70 && c.g > c.r + 40 && c.g > c.b + 40;
        }
    return double(n) / (double(g.width()) * g.height());
}

double blackShare(const Grab& g, int x, int y, int w, int h) { return g.shareNear({0, 0, 0}, 10, x, y, w, h); }

// Share of the player cube's orange.
double cubeShare(const Grab& g) {
    int n = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            const Rgb c = g.at(x, y);
            n += c.r > 150 && c.g > 60 && c.g < 200 && c.b < 90 && c.r > c.g + 50;
        }
    return double(n) / (double(g.width()) * g.height());
}

std::string after(const std::string& text, const std::string& prefix) {
    const size_t at = text.find(prefix);
    if (at == std::string::npos) return "";
    const size_t end = text.find('\n', at);
    return text.substr(at + prefix.size(), end == std::string::npos ? std::string::npos : end - at - prefix.size());
}

// Waits for the first frame, then turns collisions off so that the run goes through.
bool startWithoutCollisions(App& app) {
    if (!app.waitForWindow(kLong)) return false;
    if (!barFramed(app.waitForGrab(barFramed, kLong))) return false;
    app.tap("n");
    return true;
}

}  // namespace

TEST(Eskarn, RunsPausesIntoThePanelAndResumesWithItsChanges) {
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("eskarn"));
    ASSERT_TRUE(app.waitForWindow(kLong)) << app.err();
    EXPECT_EQ(app.title(), "Hexabound 3D QRT");
    EXPECT_EQ(app.width(), kWidth);
    EXPECT_EQ(app.height(), kHeight);

    // Collisions off: the run goes on through the spikes.
    app.tap("n");
    Grab first = app.waitForGrab([](const Grab& g) { return barFramed(g) && progressFill(g) >= 3; }, kLong);
    ASSERT_TRUE(barFramed(first)) << toString(first.mean(kFrameTop));
    Grab later = app.waitForGrab([&](const Grab& g) { return progressFill(g) >= progressFill(first) + 5; }, kLong);
    EXPECT_GE(progressFill(later), progressFill(first) + 5) << "the level scrolls and the bar fills";
    EXPECT_TRUE(later.differs(first, 0.02));
    saveShot(later, "eskarn_level1");

    // Escape holds the game in the settings panel.
    app.tap("Escape");
    Grab panel = app.waitForGrab(panelShown, kLong);
    ASSERT_TRUE(panelShown(panel)) << toString(panel.mean(kTopPlate));
    saveShot(panel, "eskarn_panel");
    EXPECT_LT(tickShare(panel), 0.01) << "wireframe starts off";
    sleepFor(Ms(1000));
    EXPECT_LT(app.grab().differenceFrom(panel), 0.001) << "nothing moves while paused";

    // A click on the wireframe box ticks it; one beside the box column does nothing.
    app.click(kCheckColumnMiddle, clickRow(PanelRow::Wireframe));
    Grab ticked = app.waitForGrab([](const Grab& g) { return tickShare(g) > 0.05; }, kLong);
    EXPECT_GT(tickShare(ticked), 0.05);
    saveShot(ticked, "eskarn_panel_wireframe_ticked");
    app.click(kBesideCheckColumn, clickRow(PanelRow::Wireframe));
    sleepFor(Ms(700));
    EXPECT_LT(app.grab().differenceFrom(ticked), 0.001);

    // Escape resumes, in wireframe: the ground's front face becomes lines on black.
    EXPECT_LT(blackShare(later, 0, 380, 640, 100), 0.3);
    app.tap("Escape");
    Grab wire =
        app.waitForGrab([](const Grab& g) { return !panelShown(g) && blackShare(g, 0, 380, 640, 100) > 0.5; }, kLong);
    EXPECT_GT(blackShare(wire, 0, 380, 640, 100), 0.5);
    EXPECT_FALSE(panelShown(wire));
    saveShot(wire, "eskarn_wireframe");

    // The other looks, from a fresh start of the level.
    app.tap("w");
    app.tap("1");
    app.tap("i");
    sleepFor(Ms(1500));
    saveShot(app.grab(), "eskarn_flat");
    app.tap("i");
    app.tap("z");
    sleepFor(Ms(1500));
    saveShot(app.grab(), "eskarn_light_mode_1");
    app.tap("z");
    sleepFor(Ms(1500));
    saveShot(app.grab(), "eskarn_light_mode_2");
    app.tap("z");
    sleepFor(Ms(800));
    Grab before = app.grab();
    saveShot(before, "eskarn_light_mode_0");

    // V turns the camera, near the start of the level: seen from ahead and above, the
    // ground's front face turns towards the eye and the light beside the start.
    app.tap("1");
    sleepFor(Ms(300));
    const Grab side = app.grab();
    app.tap("v");
    auto brightness = [](const Grab& g) {
        const Rgb c = g.mean(520, 380, 120, 100);
        return c.r + c.g + c.b;
    };
    Grab turned = app.waitForGrab([&](const Grab& g) { return brightness(g) > brightness(side) + 150; }, Ms(5000));
    EXPECT_GT(brightness(turned), brightness(side) + 150) << toString(turned.mean(520, 380, 120, 100));
    saveShot(side, "eskarn_camera_start");
    saveShot(turned, "eskarn_camera_preset_2");

    app.tap("q");
    EXPECT_EQ(app.waitExit(kLong), 0);
}

TEST(Eskarn, TheWheelZoomsAndTheRightButtonOrbits) {
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("eskarn"));
    ASSERT_TRUE(startWithoutCollisions(app)) << app.err();
    app.tap("v");
    sleepFor(Ms(500));
    const Grab far = app.grab();
    for (int i = 0; i < 8; ++i) app.click(320, 300, 4);  // six notches reach the nearest
    Grab near = app.waitForGrab([&](const Grab& g) { return cubeShare(g) > 2.5 * cubeShare(far); }, Ms(5000));
    EXPECT_GT(cubeShare(near), 2.5 * cubeShare(far)) << cubeShare(far) << " -> " << cubeShare(near);
    saveShot(near, "eskarn_camera_near");

    // Dragging with the right button held turns the orbit about the player.
    app.mouseMove(200, 300);
    app.mouseDown(3);
    for (int step = 1; step <= 10; ++step) {
        app.mouseMove(200 + step * 20, 300);
        sleepFor(Ms(30));
    }
    app.mouseUp(3);
    Grab turned = app.waitForGrab([&](const Grab& g) { return g.differenceFrom(near) > 0.3; }, Ms(5000));
    EXPECT_GT(turned.differenceFrom(near), 0.3);
    saveShot(turned, "eskarn_camera_orbit");
    app.tap("q");
    EXPECT_EQ(app.waitExit(kLong), 0);
}

TEST(Eskarn, KeyTwoGoesToLevelTwoWhoseEndEndsTheGame) {
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("eskarn"));
    ASSERT_TRUE(startWithoutCollisions(app)) << app.err();
    app.tap("2");
    sleepFor(Ms(1500));
    saveShot(app.grab(), "eskarn_level2");
    // Level 2 is 32.78 long: its green door comes into sight within seconds (level 1's
    // stands 151 units away).
    Grab door = app.waitForGrab([](const Grab& g) { return greenShare(g) > 0.01; }, Ms(20000));
    EXPECT_GT(greenShare(door), 0.01);
    saveShot(door, "eskarn_level2_end");
    EXPECT_EQ(app.waitExit(kLong), 0) << "the end of level 2 ends the program";
}

TEST(Eskarn, FinishingLevelOneStartsLevelTwo) {
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("eskarn"));
    ASSERT_TRUE(startWithoutCollisions(app)) << app.err();
    // The green door comes into sight near the end of the level, not before.
    Grab end = app.waitForGrab([](const Grab& g) { return greenShare(g) > 0.005; }, Ms(90000));
    ASSERT_GT(greenShare(end), 0.005);
    saveShot(end, "eskarn_level1_end");
    EXPECT_GT(progressFill(end), 220);
    Grab next = app.waitForGrab([](const Grab& g) { return progressFill(g) < 40; }, kLong);
    EXPECT_LT(progressFill(next), 40) << "a new level starts";
    EXPECT_EQ(app.waitExit(kLong), 0);
}

TEST(Eskarn, WithoutADisplaySdlCannotStart) {
    const struct {
        const char* name;
        const char* driver;
    } cases[] = {{"no driver chosen", nullptr}, {"x11 chosen", "x11"}, {"an empty driver, as unset", ""}};
    for (const auto& c : cases) {
        LaunchOptions o = gameLaunch("eskarn");
        o.useDisplay = false;
        o.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        if (c.driver) o.env["SDL_VIDEODRIVER"] = c.driver;
        App app(nullptr, o);
        EXPECT_EQ(app.waitExit(Ms(15000)), 1) << c.name;
        EXPECT_FALSE(after(app.err(), "No se pudo iniciar SDL: ").empty()) << c.name << ": " << app.err();
    }
}

TEST(Eskarn, AnAudioDriverThatDoesNotExistEndsWithOneADeviceThatCannotOpenWithMinusOne) {
    const struct {
        const char* driver;
        int status;
        const char* says;
    } cases[] = {{"hexabound-no-such-driver", 1, "No se pudo iniciar SDL: "},
                 {"alsa", 255, "No se pudo abrir ningún dispositivo de audio: "}};
    Xvfb x;
    for (const auto& c : cases) {
        LaunchOptions o = gameLaunch("eskarn");
        o.env["SDL_AUDIODRIVER"] = c.driver;
        o.env["AUDIODEV"] = "hexabound-no-such-device";
        App app(&x, o);
        EXPECT_EQ(app.waitExit(kLong), c.status) << c.driver;
        EXPECT_FALSE(after(app.err(), c.says).empty()) << c.driver << ": " << app.err();
    }
}

TEST(Eskarn, ADamagedPlayTreeStartsRunsAndSaysWhatIsWrong) {
    Xvfb x;
    ASSERT_TRUE(x.ok());
    TempTree tree("eskarn");
    for (const char* model : {"puertadelavictoriadolvanto.obj", "level1name.obj", "level2name.obj"})
        tree.remove(std::string("model/") + model);
    // A model naming itself as its material library, which Debian 12's importer crashes on.
    tree.replace("model/firma.obj", std::string("mtllib firma.obj\nX\0a56>\324$", 25));
    tree.remove("Textures/violeta.jpg");
    tree.corrupt("Textures/cubo.jpg");
    tree.replace("Textures/obsidiana.png", pngClaiming(60000, 60000));
    App app(&x, gameLaunch("eskarn", tree.root()));
    ASSERT_TRUE(app.waitForWindow(kLong)) << app.err();
    Grab first = app.waitForGrab(barFramed, kLong);
    ASSERT_TRUE(barFramed(first));
    Grab moved = app.waitForGrab([&](const Grab& g) { return g.differs(first, 0.01); }, kLong);
    EXPECT_TRUE(moved.differs(first, 0.01)) << "the game runs";
    saveShot(moved, "eskarn_damaged_tree");
    app.tap("q");
    EXPECT_EQ(app.waitExit(kLong), 0);

    const std::string out = app.out(), err = app.err();
    for (const char* model : {"puertadelavictoriadolvanto.obj", "level1name.obj", "level2name.obj"})
        EXPECT_NE(out.find(model), std::string::npos) << "the importer's error names " << model << ": " << out;
    // Debian 12's importer crashes on it, a later one finds no mesh in it: said either way.
    EXPECT_NE(err.find("../model/firma.obj: "), std::string::npos) << err;
    EXPECT_NE(err.find("violeta.jpg"), std::string::npos) << err;
    EXPECT_NE(err.find("cubo.jpg"), std::string::npos) << err;
    EXPECT_NE(err.find("obsidiana.png: 60000 x 60000"), std::string::npos) << err;
}

namespace {

// Share of the pixels in the blue tones of the level's name, lit or in its own shadow.
double nameBlueShare(const Grab& g) {
    int n = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            const Rgb c = g.at(x, y);
            n += c.b > 45 && c.g > c.r + 12 && c.b > c.g + 8;
        }
    return double(n) / (double(g.width()) * g.height());
}

}  // namespace

TEST(Eskarn, AModelShowsWhicheverWayItsFacesAreWound) {
    // One quad 20 wide and 4 high, facing the camera's side; the other decorative models
    // are left out so that nothing else is drawn in its blue tones.
    const char* const quad = "v 0 0 0\nv 20 0 0\nv 20 4 0\nv 0 4 0\n";
    const struct {
        const char* name;
        const char* face;
    } cases[] = {{"counter-clockwise", "f 1 2 3 4\n"}, {"clockwise", "f 1 4 3 2\n"}};
    for (const auto& c : cases) {
        Xvfb x;
        ASSERT_TRUE(x.ok());
        TempTree tree("eskarn");
        tree.remove("model/puertadelavictoriadolvanto.obj");
        tree.remove("model/firma.obj");
        tree.replace("model/level1name.obj", std::string(quad) + c.face);
        App app(&x, gameLaunch("eskarn", tree.root()));
        ASSERT_TRUE(startWithoutCollisions(app)) << c.name << ": " << app.err();
        // It stands at x = 13 to 33, behind the track: the run brings it into sight.
        Grab seen = app.waitForGrab([](const Grab& g) { return nameBlueShare(g) > 0.03; }, kLong);
        EXPECT_GT(nameBlueShare(seen), 0.03) << c.name;
        saveShot(seen, std::string("eskarn_quad_") + c.name);
        app.tap("q");
        EXPECT_EQ(app.waitExit(kLong), 0) << c.name;
    }
}

TEST(Eskarn, AHugeModelOrMusicFileIsLeftOutUnread) {
    // 4 GiB of holes: reading it whole would take the memory and the minutes it costs.
    constexpr std::uintmax_t kHuge = std::uintmax_t(4) << 30;
    const struct {
        const char* file;
    } cases[] = {{"model/level1name.obj"}, {"sound/bgm1.mp3"}};
    for (const auto& c : cases) {
        Xvfb x;
        ASSERT_TRUE(x.ok());
        TempTree tree("eskarn");
        std::filesystem::resize_file(tree.root() + "/" + c.file, kHuge);
        App app(&x, gameLaunch("eskarn", tree.root()));
        ASSERT_TRUE(app.waitForWindow(kLong)) << c.file << ": " << app.err();
        Grab first = app.waitForGrab(barFramed, kLong);
        ASSERT_TRUE(barFramed(first)) << c.file;
        Grab moved = app.waitForGrab([&](const Grab& g) { return g.differs(first, 0.01); }, kLong);
        EXPECT_TRUE(moved.differs(first, 0.01)) << c.file << ": the game runs";
        saveShot(moved, "eskarn_huge_" + std::filesystem::path(c.file).stem().string());
        app.tap("q");
        EXPECT_EQ(app.waitExit(kLong), 0) << c.file;
        const std::string err = app.err();
        const std::string name = std::filesystem::path(c.file).filename().string();
        const size_t line = err.find(name);
        ASSERT_NE(line, std::string::npos) << err;
        const std::string said = err.substr(line, err.find('\n', line) - line);
        EXPECT_NE(said.find("4294967296"), std::string::npos) << "the line gives the size: " << said;
    }
}

TEST(Eskarn, StartedAwayFromItsFilesItSaysWhereToRunItAndRunsWithoutThem) {
    Xvfb x;
    ASSERT_TRUE(x.ok());
    std::string tmpl = (std::filesystem::temp_directory_path() / "eskarn-elsewhere-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const std::string elsewhere = std::filesystem::canonical(tmpl).string();
    LaunchOptions o = gameLaunch("eskarn");
    const std::string home = std::filesystem::canonical(o.runDir).string();
    o.executable = std::filesystem::canonical(o.executable).string();
    o.runDir = elsewhere;
    App app(&x, o);
    ASSERT_TRUE(app.waitForWindow(kLong)) << app.err();
    EXPECT_EQ(app.title(), "Hexabound 3D QRT");
    // Without its pictures the bar is blank, but the level runs and the keys work.
    const Grab first = app.grab();
    Grab moved = app.waitForGrab([&](const Grab& g) { return g.differs(first, 0.01); }, kLong);
    EXPECT_TRUE(moved.differs(first, 0.01)) << "the game runs";
    saveShot(moved, "eskarn_elsewhere");
    app.tap("q");
    EXPECT_EQ(app.waitExit(kLong), 0);
    std::filesystem::remove_all(elsewhere);

    const std::string err = app.err(),
                      line = "eskarn: cannot find its files from " + elsewhere + ": run it from " + home +
                             ", as \"./hexabound play eskarn\" or the installed command \"eskarn\" does\n";
    const size_t at = err.find(line);
    ASSERT_NE(at, std::string::npos) << err;
    EXPECT_EQ(err.find(line, at + 1), std::string::npos) << "told once";
    EXPECT_NE(err.find("../Textures/violeta.jpg does not exist"), std::string::npos) << "and the rest as ever: " << err;
    EXPECT_NE(app.out().find("level1name.obj"), std::string::npos) << app.out();
}

namespace {

// Every file a start and a little play of level 1 opens, relative to the tree's root.
std::vector<std::string> openedAtStart(bool pictures, bool models, bool music) {
    std::vector<std::string> files;
    auto inTree = [](const std::string& path) { return path.substr(3); };  // "../Textures/x" from bin/
    if (pictures)
        for (const char* t : kTextureFiles)
            if (t) files.push_back(inTree(t));
    if (models)
        for (const char* m : kModelFiles) files.push_back(inTree(m));
    if (music) files.push_back(inTree(musicPath(1, false)));
    return files;
}

}  // namespace

TEST(Eskarn, EveryFileItOpensDamagedEachWayIsNamedAndThePlayGoesOn) {
    const std::vector<std::string> all = openedAtStart(true, true, true);
    checkDamage("eskarn", {
                              {all, Damage::Pipe},
                              {all, Damage::Directory},
                              {all, Damage::Unreadable},
                              {all, Damage::Empty},
                              // Half a model is a smaller model, half a track a shorter one: only a
                              // picture shows it is cut.
                              {openedAtStart(true, false, false), Damage::Half},
                              {all, Damage::RandomBytes},
                              {openedAtStart(true, false, false), Damage::HugePicture},
                          });
}

namespace {

// How long a still screen may take to show what an input changed: generous, the machine is shared.
const Ms kAtOnce(3000);

// Waits for a grab that passes pred and tells how long it took.
Grab timedGrab(App& app, const std::function<bool(const Grab&)>& pred, Ms& took) {
    const auto start = std::chrono::steady_clock::now();
    Grab g = app.waitForGrab(pred, kLong);
    took = std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now() - start);
    return g;
}

}  // namespace

TEST(Eskarn, ThePausedPanelWaitsYetAnswersAtOnceIsDrawnAgainWhenUncoveredAndResumesWhereItStopped) {
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("eskarn"));
    ASSERT_TRUE(startWithoutCollisions(app)) << app.err();
    const int before = progressFill(app.waitForGrab([](const Grab& g) { return progressFill(g) >= 10; }, kLong));
    app.tap("Escape");
    Grab panel = app.waitForGrab(panelShown, kLong);
    ASSERT_TRUE(panelShown(panel));

    // A long stay: the panel stays as it was, and a click is drawn at once.
    sleepFor(Ms(4000));
    EXPECT_LT(app.grab().differenceFrom(panel), 0.001) << "the panel after a long wait";
    Ms took{};
    app.click(kCheckColumnMiddle, clickRow(PanelRow::Wireframe));
    Grab ticked = timedGrab(app, [](const Grab& g) { return tickShare(g) > 0.05; }, took);
    EXPECT_GT(tickShare(ticked), 0.05);
    EXPECT_LT(took, kAtOnce) << "the click shows at once";
    app.click(kCheckColumnMiddle, clickRow(PanelRow::Wireframe));
    app.waitForGrab([](const Grab& g) { return tickShare(g) < 0.01; }, kLong);

    // Another window over it and gone again: the panel is drawn anew.
    {
        App cover(&x, gameLaunch("eskarn"));
        sleepFor(Ms(2500));
        EXPECT_FALSE(panelShown(app.grab())) << "covered";
    }
    Grab uncovered = timedGrab(app, panelShown, took);
    EXPECT_TRUE(panelShown(uncovered)) << "drawn again once uncovered";
    EXPECT_LT(took, kAtOnce);
    saveShot(uncovered, "eskarn_panel_uncovered");

    // Escape goes back to the run at once, which goes on from where it stopped: the seconds in
    // the panel are not run through.
    app.tap("Escape");
    Grab resumed = timedGrab(app, [](const Grab& g) { return !panelShown(g) && barFramed(g); }, took);
    EXPECT_LT(took, kAtOnce) << "back in play at once";
    // About ten seconds in the panel would be a hundred pixels of the bar.
    EXPECT_LT(progressFill(resumed), before + 40) << "the run did not jump ahead by the time paused";

    app.signal(SIGTERM);
    EXPECT_EQ(app.waitExit(Ms(10000)), 0) << "SIGTERM in play";
}

TEST(Eskarn, SigtermAndSigintEndTheWaitingPauseMenuAtOnce) {
    for (const int sig : {SIGTERM, SIGINT}) {
        Xvfb x;
        ASSERT_TRUE(x.ok());
        App app(&x, gameLaunch("eskarn"));
        ASSERT_TRUE(app.waitForWindow(kLong)) << app.err();
        app.waitForGrab(barFramed, kLong);
        app.tap("p");
        ASSERT_TRUE(panelShown(app.waitForGrab(panelShown, kLong)));
        sleepFor(Ms(1500));
        const auto start = std::chrono::steady_clock::now();
        app.signal(sig);
        EXPECT_EQ(app.waitExit(Ms(10000)), 0) << sig;
        EXPECT_LT(std::chrono::steady_clock::now() - start, kAtOnce) << sig;
    }
}
