// falkrey started from its play tree, driven with real clicks and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "Assets.h"
#include "Menu.h"
#include "drive.h"
#include "e2e.h"

using namespace e2e;

namespace {

// Upper bound for each wait on the game in these tests. It only has to outlast a slow start, since
// the waits look for a condition.
const Ms kLong(30000);

const int kWidth = 640, kHeight = 480;

// The bottom of the settings screen's first strip, in window rows.
const int kStrip1Bottom = static_cast<int>(std::lround(kStripEdges[1] * kHeight));

// Floor just below the horizon of the side view, clear of the progress bar and the runner.
const e2e::Rect kFarFloor{0, 345, kWidth, 20};

// A click area in window pixels, shrunk by inset on every side.
e2e::Rect pixels(const ::Rect& r, int inset = 0) {
    const int left = static_cast<int>(r.left), top = static_cast<int>(r.top);
    return {left + inset, top + inset, static_cast<int>(r.right) - left - 2 * inset,
            static_cast<int>(r.bottom) - top - 2 * inset};
}

// A click in the middle of an area.
void clickOn(App& app, const ::Rect& r) {
    const e2e::Rect p = pixels(r);
    app.click(p.x + p.w / 2, p.y + p.h / 2);
}

// The left end of the speed row's yellow value pill, clear of its rounded end and its text.
e2e::Rect speedPill() {
    const e2e::Rect value = pixels(areas::valueArea(areas::kSpeed));
    return {value.x + 6, value.y + 10, 20, 16};
}

// The file grown in place (made, if missing) to 4 GiB: its own bytes first, then a hole that
// reads as zeros.
void growToFourGiB(const std::string& path) {
    // Append mode creates a missing file and keeps the bytes of an existing one. The temporary
    // stream is closed at the end of this statement, before the resize, which needs a file that is
    // already there.
    std::ofstream(path, std::ios::app);
    // The cast keeps the shift out of int, where 4 << 30 does not fit. The result, 4294967296, is
    // the size that the expected messages quote.
    std::filesystem::resize_file(path, std::uintmax_t(4) << 30);
}

bool settingsShown(const Grab& g) {
    // The left end of the speed row's yellow value pill, clear of its text.
    return g.mean(speedPill()).near({232, 187, 59}, 40);
}

}  // namespace

TEST(Falkrey, MenusRunPauseAndSettings) {
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("falkrey"));
    ASSERT_TRUE(app.waitForWindow(kLong)) << app.err();
    EXPECT_EQ(app.title(), "Hexabound 3D");
    EXPECT_EQ(app.width(), kWidth);
    EXPECT_EQ(app.height(), kHeight);

    // The main menu: the play button is painted over its click area.
    Grab menu = app.waitForGrab([](const Grab& g) { return g.distinctColours() > 20; }, kLong);
    saveShot(menu, "falkrey_main_menu");
    EXPECT_GT(menu.shareNear({255, 196, 40}, 40, pixels(areas::kMainPlay, 2)), 0.4);

    // Settings from the main menu, and back.
    clickOn(app, areas::kMainSettings);
    Grab settings = app.waitForGrab(settingsShown, kLong);
    ASSERT_TRUE(settingsShown(settings)) << toString(settings.mean(speedPill()));
    saveShot(settings, "falkrey_settings");
    clickOn(app, areas::kBack);
    Grab again = app.waitForGrab([&](const Grab& g) { return g.differenceFrom(menu) < 0.02; }, kLong);
    ASSERT_LT(again.differenceFrom(menu), 0.02) << "back on the main menu";

    // Play.
    clickOn(app, areas::kMainPlay);
    Grab run = app.waitForGrab([&](const Grab& g) { return g.differenceFrom(menu) > 0.3; }, kLong);
    ASSERT_GT(run.differenceFrom(menu), 0.3);
    sleepFor(Ms(1000));
    Grab later = app.waitForGrab([&](const Grab& g) { return g.differs(run, 0.02); }, kLong);
    saveShot(later, "falkrey_playing");
    EXPECT_TRUE(later.differs(run, 0.02)) << "the run moves on";

    // Released k turns the light red. It reaches the floor near the start only, as a diffuse
    // light does: the far floor stays grey.
    app.tap("k");
    Grab red = app.waitForGrab([&](const Grab& g) { return g.differs(later, 0.02); }, kLong);
    saveShot(red, "falkrey_red_light");
    const Rgb farFloor = red.mean(kFarFloor);
    EXPECT_LT(farFloor.r - std::max(farFloor.g, farFloor.b), 25) << toString(farFloor);

    // Releasing p shows the settings strips.
    app.tap("p");
    Grab pause = app.waitForGrab(settingsShown, kLong);
    ASSERT_TRUE(settingsShown(pause));
    saveShot(pause, "falkrey_pause");

    // A speed arrow changes the first strip only.
    auto region = [](const Grab& g, int y0, int y1) {
        std::vector<Rgb> px;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < g.width(); ++x) px.push_back(g.at(x, y));
        return Grab(g.width(), y1 - y0, px);
    };
    const Grab pauseTop = region(pause, 0, kStrip1Bottom);
    clickOn(app, areas::kSpeed.right);
    Grab slow = app.waitForGrab(
        [&](const Grab& g) { return region(g, 0, kStrip1Bottom).differenceFrom(pauseTop) > 0.003; }, kLong);
    saveShot(slow, "falkrey_pause_slow");
    EXPECT_GT(region(slow, 0, kStrip1Bottom).differenceFrom(pauseTop), 0.003);
    EXPECT_LT(region(slow, kStrip1Bottom, kHeight).differenceFrom(region(pause, kStrip1Bottom, kHeight)), 0.001);

    // The back area returns to the run.
    clickOn(app, areas::kBack);
    Grab back = app.waitForGrab([](const Grab& g) { return !settingsShown(g); }, kLong);
    EXPECT_FALSE(settingsShown(back));
    EXPECT_GT(back.differenceFrom(slow), 0.5);

    app.tap("Escape");
    EXPECT_EQ(app.waitExit(kLong), 0);
}

// Each case spoils the obstacle file in its own tree and expects the program to end by itself with
// status 1. No window is waited for and no key is sent.
TEST(Falkrey, MissingUnreadableOrOversizedObstacleFileEndsTheGame) {
    const char* const kCourse = "posicion_obstaculos.txt";
    enum class Change { Removed, Directory, FourGiB };
    const struct {
        Change change;
        const char* why;
    } cases[] = {
        {Change::Removed, "../posicion_obstaculos.txt does not exist\n"},
        {Change::Directory, "../posicion_obstaculos.txt is a directory, not a file\n"},
        {Change::FourGiB, "../posicion_obstaculos.txt is 4294967296 bytes, more than 1048576\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Xvfb x;
        TempTree tree("falkrey");
        const std::string path = tree.root() + "/" + kCourse;
        // The file has to go before a directory can take its name. The 4 GiB case keeps it, since
        // that one grows the existing file.
        if (c.change != Change::FourGiB) tree.remove(kCourse);
        if (c.change == Change::Directory) std::filesystem::create_directory(path);
        if (c.change == Change::FourGiB) growToFourGiB(path);
        App app(&x, gameLaunch("falkrey", tree.root()));
        EXPECT_EQ(app.waitExit(kLong), 1);
        const std::string err = app.err();
        // The reason and the general error are searched for as one string, so they must be
        // adjacent lines in this order.
        EXPECT_NE(
            err.find(std::string("Obstacle file could not be loaded: ") + c.why + "Error: file could not be opened\n"),
            std::string::npos)
            << err;
    }
}

TEST(Falkrey, AFileOverTheBoundOfItsKindIsRefusedUnreadAndTheGameRuns) {
    const char* const kModel = "HEXABOUND VX.obj";
    const char* const kCrashingLibrary = "crash.mtl";
    // Standard output afterwards holds out, if given, and not notOut, if given.
    const struct {
        const char* file;
        const char* line;
        const char* out;
        const char* notOut;
    } cases[] = {
        {kModel, "Model could not be loaded: ../HEXABOUND VX.obj is 4294967296 bytes, more than 8388608\n",
         "ERROR::ASSIMP:: ../HEXABOUND VX.obj is 4294967296 bytes", nullptr},
        // Material libraries the model names: left out, the model read without them.
        {"huge.mtl", "Model file could not be opened: ../huge.mtl is 4294967296 bytes, more than 8388608\n", nullptr,
         "ERROR::ASSIMP::"},
        {"pipe.mtl", "Model file could not be opened: ../pipe.mtl is not a regular file\n", nullptr, "ERROR::ASSIMP::"},
        // Eight bytes on which the importer itself writes out of bounds and crashes: the game
        // plays on without the model.
        {kCrashingLibrary, "Model could not be loaded: ../HEXABOUND VX.obj: the import crashed (signal 11)\n",
         "ERROR::ASSIMP:: ../HEXABOUND VX.obj: the import crashed", nullptr},
        {"audio/audio_partida.mp3",
         "Music could not be loaded: ../audio/audio_partida.mp3 is 4294967296 bytes, more than 33554432\n", nullptr,
         nullptr},
        {"texturas/galaxy.jpg",
         "Texture could not be loaded: ../texturas/galaxy.jpg is 4294967296 bytes, more than 16777216\n", nullptr,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Xvfb x;
        TempTree tree("falkrey");
        if (std::filesystem::path(c.file).extension() == ".mtl") {
            std::ifstream in(tree.root() + "/" + kModel, std::ios::binary);
            const std::string model((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            tree.replace(kModel, std::string("mtllib ") + c.file + "\n" + model);
        }
        const std::string path = tree.root() + "/" + c.file;
        const bool crashing = std::string(c.file) == kCrashingLibrary;
        if (std::string(c.file) == "pipe.mtl") {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);  // opened for reading, it waits for a writer
        } else if (crashing) {
            tree.replace(c.file, std::string("X\000a56>\324$", 8));
        } else {
            growToFourGiB(path);
        }
        App app(&x, gameLaunch("falkrey", tree.root()));
        ASSERT_TRUE(app.waitForWindow(kLong)) << app.err();
        Grab menu = app.waitForGrab([](const Grab& g) { return g.distinctColours() > 20; }, kLong);
        ASSERT_GT(menu.distinctColours(), 20) << "the main menu shows: " << app.err();
        clickOn(app, areas::kMainPlay);  // play, which starts the music
        Grab run = app.waitForGrab([&](const Grab& g) { return g.differenceFrom(menu) > 0.3; }, kLong);
        ASSERT_GT(run.differenceFrom(menu), 0.3) << "the run starts";
        Grab later = app.waitForGrab([&](const Grab& g) { return g.differs(run, 0.02); }, kLong);
        EXPECT_TRUE(later.differs(run, 0.02)) << "the run moves on";
        saveShot(later, std::string("falkrey_refused_") + std::filesystem::path(c.file).stem().string());
        app.tap("Escape");
        EXPECT_EQ(app.waitExit(kLong), 0);
        const std::string err = app.err();
        // The sanitizers' allocator leaves room around each block, where the importer's stray
        // write may land without a crash, and a later Assimp than Debian 12's reads these bytes
        // as a library of no material: the run going on is all there is to see then.
        if (crashing && err.find("crashed") == std::string::npos) continue;
        const size_t at = err.find(c.line);
        EXPECT_NE(at, std::string::npos) << err;
        EXPECT_EQ(err.find(c.line, at + 1), std::string::npos) << "said once: " << err;
        if (c.out) {
            EXPECT_NE(app.out().find(c.out), std::string::npos) << app.out();
        }
        if (c.notOut) {
            EXPECT_EQ(app.out().find(c.notOut), std::string::npos) << app.out();
        }
    }
}

TEST(Falkrey, StartedFromAnotherDirectoryItSaysWhereToRunFrom) {
    Xvfb x;
    char name[] = "/tmp/falkrey-elsewhere-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    // Below a fresh directory, so that nothing the game looks for in ".." is there.
    const std::filesystem::path elsewhere = std::filesystem::path(name) / "run";
    std::filesystem::create_directory(elsewhere);
    LaunchOptions o = gameLaunch("falkrey");
    const std::string runDir = std::filesystem::canonical(o.runDir).string();
    o.runDir = elsewhere;
    const std::string line = "falkrey: cannot find its files from " + std::filesystem::canonical(elsewhere).string() +
                             ": run it from " + runDir +
                             ", as \"./hexabound play falkrey\" or the installed command \"falkrey\" does\n";
    App app(&x, o);
    EXPECT_EQ(app.waitExit(kLong), 1) << "no obstacle file there";
    const std::string err = app.err();
    const size_t at = err.find(line);
    ASSERT_NE(at, std::string::npos) << err;
    EXPECT_EQ(err.find(line, at + 1), std::string::npos) << "said once: " << err;
    EXPECT_NE(err.find("Error: file could not be opened\n"), std::string::npos) << err;
    std::filesystem::remove_all(name);

    // From its own directory a missing file is only missing, and named.
    TempTree tree("falkrey");
    tree.remove("posicion_obstaculos.txt");
    LaunchOptions own = gameLaunch("falkrey", tree.root());
    App home(&x, own);
    EXPECT_EQ(home.waitExit(kLong), 1);
    EXPECT_EQ(home.err().find("cannot find its files"), std::string::npos) << home.err();
    const std::string missing = "falkrey: ../posicion_obstaculos.txt is missing from " +
                                std::filesystem::canonical(own.runDir).string() + "; its files are incomplete\n";
    EXPECT_NE(home.err().find(missing), std::string::npos) << home.err();
}

TEST(Falkrey, WithoutADisplaySdlCannotStart) {
    // With no driver chosen, SDL must not fall back to an invisible offscreen window.
    const struct {
        const char* name;
        const char* driver;
    } cases[] = {{"no driver chosen", nullptr}, {"x11 chosen", "x11"}, {"an empty driver, as unset", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchOptions o = gameLaunch("falkrey");
        o.useDisplay = false;
        o.unsetEnv = {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        // Tests the pointer, not the text: nullptr leaves the variable unset, while "" sets it to
        // an empty value.
        if (c.driver) o.env["SDL_VIDEODRIVER"] = c.driver;
        App app(nullptr, o);
        EXPECT_EQ(app.waitExit(kLong), 1);
        const std::string err = app.err();
        const std::string prefix = "No se pudo iniciar SDL: ";
        size_t at = err.find(prefix);
        ASSERT_NE(at, std::string::npos) << err;
        // If the line ended right after the prefix, the newline would be at exactly at +
        // prefix.size() and the check would fail. At least one character of error text is needed.
        EXPECT_GT(err.find('\n', at), at + prefix.size()) << "the error text follows: " << err;
    }
}

TEST(Falkrey, MissingModelIsReportedAndTheGameRuns) {
    Xvfb x;
    TempTree tree("falkrey");
    tree.remove("HEXABOUND VX.obj");
    App app(&x, gameLaunch("falkrey", tree.root()));
    ASSERT_TRUE(app.waitForWindow(kLong)) << app.err();
    Grab menu = app.waitForGrab([](const Grab& g) { return g.distinctColours() > 20; }, kLong);
    clickOn(app, areas::kMainPlay);
    Grab run = app.waitForGrab([&](const Grab& g) { return g.differenceFrom(menu) > 0.3; }, kLong);
    ASSERT_GT(run.differenceFrom(menu), 0.3) << "the run starts";
    Grab later = app.waitForGrab([&](const Grab& g) { return g.differs(run, 0.02); }, kLong);
    EXPECT_TRUE(later.differs(run, 0.02)) << "the run moves on";
    EXPECT_TRUE(app.running());
    app.tap("Escape");
    EXPECT_EQ(app.waitExit(kLong), 0);
    const std::string out = app.out();
    size_t at = out.find("ERROR::ASSIMP:: ");
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_GT(out.find('\n', at), at + 16) << "the importer's error follows: " << out;
}

TEST(Falkrey, AnImageClaimingAHugeSizeIsRefusedBeforeDecoding) {
    Xvfb x;
    TempTree tree("falkrey");
    tree.replace("texturas/menuPrincipal.png", pngClaiming(60000, 60000));
    App app(&x, gameLaunch("falkrey", tree.root()));
    ASSERT_TRUE(app.waitForWindow(kLong)) << app.err();
    // The menu picture is left empty, so the menu is a plain white window that still works.
    Grab menu = app.waitForGrab([](const Grab& g) { return g.shareNear({255, 255, 255}, 8) > 0.99; }, kLong);
    EXPECT_GT(menu.shareNear({255, 255, 255}, 8), 0.99);
    clickOn(app, areas::kMainPlay);
    Grab run = app.waitForGrab([&](const Grab& g) { return g.differenceFrom(menu) > 0.3; }, kLong);
    EXPECT_GT(run.differenceFrom(menu), 0.3) << "the run starts";
    app.tap("Escape");
    EXPECT_EQ(app.waitExit(kLong), 0);
    const std::string err = app.err();
    EXPECT_NE(err.find("../texturas/menuPrincipal.png: 60000 x 60000 pixels, more than 8192 on a side; not read\n"),
              std::string::npos)
        << err;
}

// Each file of the tree damaged each way that matters, many files of a kind in one run: the
// game names each, and starts, plays and quits (or, for the course, ends with status 1).
TEST(Falkrey, EveryFileOfTheTreeDamaged) {
    if (!sanitizedBuild()) GTEST_SKIP() << "run in the sanitized tree, where it also proves no sanitizer report";
    std::vector<std::string> pictures, others;
    for (const std::string path : assets::kAll) {
        const std::string file = path.substr(3);  // the game's paths start from bin/
        if (path == assets::kObstacleFile) continue;
        (file.rfind("texturas/", 0) == 0 ? pictures : others).push_back(file);
    }
    std::vector<std::string> everyOther = pictures;
    everyOther.insert(everyOther.end(), others.begin(), others.end());
    const std::string course = std::string(assets::kObstacleFile).substr(3);
    std::vector<DamageRow> rows;
    for (Damage kind : {Damage::Pipe, Damage::Directory, Damage::Unreadable, Damage::Empty})
        rows.push_back({everyOther, kind});
    rows.push_back({pictures, Damage::HugePicture});
    for (Damage kind : {Damage::Pipe, Damage::Directory, Damage::Unreadable}) rows.push_back({{course}, kind, 1});
    rows.push_back({everyOther, Damage::RandomBytes});
    rows.push_back({{course}, Damage::RandomBytes});
    // Cut in half, a JPEG still decodes (grey below the cut), an MP3 still plays and a course
    // cut between records is a shorter course: only the rest are refused.
    std::vector<std::string> refusedWhenCut;
    for (const std::string& file : everyOther) {
        const std::string type = std::filesystem::path(file).extension();
        if (type != ".jpg" && type != ".mp3") refusedWhenCut.push_back(file);
    }
    rows.push_back({refusedWhenCut, Damage::Half});
    checkDamage("falkrey", rows);
}

// SDL turns both signals into a quit event, which every screen takes.
TEST(Falkrey, SigtermAndSigintEndItWithStatus0FromEveryScreen) {
    const struct {
        const char* screen;
        std::function<void(App&)> reach;
        int sig;
    } cases[] = {
        {"main menu", [](App&) {}, SIGTERM},
        {"settings", [](App& app) { clickOn(app, areas::kMainSettings); }, SIGINT},
        {"playing", [](App& app) { clickOn(app, areas::kMainPlay); }, SIGTERM},
        {"pause",
         [](App& app) {
             clickOn(app, areas::kMainPlay);
             sleepFor(Ms(300));
             app.tap("p");
         },
         SIGINT},
    };
    Xvfb x;
    ASSERT_TRUE(x.ok());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + ", signal " + std::to_string(c.sig));
        App app(&x, gameLaunch("falkrey"));
        ASSERT_TRUE(app.waitForWindow(kLong)) << app.err();
        app.waitForGrab([](const Grab& g) { return g.distinctColours() > 20; }, kLong);
        c.reach(app);
        sleepFor(Ms(500));
        ASSERT_TRUE(app.running());
        app.signal(c.sig);
        EXPECT_EQ(app.waitExit(Ms(5000)), 0) << app.err();
    }
}

// The menus and the pause screen wait for input instead of drawing the same picture again; a
// still screen drawing only now and then would miss these limits.
TEST(Falkrey, StillScreensAnswerAtOnceAndAreDrawnAgainWhenUncovered) {
    using Clock = std::chrono::steady_clock;
    const Ms kAtOnce(1500), kIdle(2500);
    const auto since = [](Clock::time_point t) { return std::chrono::duration_cast<Ms>(Clock::now() - t); };
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("falkrey"));
    ASSERT_TRUE(app.waitForWindow(kLong)) << app.err();
    Grab menu = app.waitForGrab([](const Grab& g) { return g.distinctColours() > 20; }, kLong);

    // A click after a long wait on the main menu.
    sleepFor(kIdle);
    Clock::time_point asked = Clock::now();
    clickOn(app, areas::kMainSettings);
    EXPECT_TRUE(settingsShown(app.waitForGrab(settingsShown, kAtOnce))) << "the settings after the click";
    EXPECT_LT(since(asked), kAtOnce);
    clickOn(app, areas::kBack);
    app.waitForGrab([&](const Grab& g) { return g.differenceFrom(menu) < 0.02; }, kLong);

    // The pause screen is the same after a long wait.
    clickOn(app, areas::kMainPlay);
    sleepFor(Ms(500));
    app.tap("p");
    Grab pause = app.waitForGrab(settingsShown, kLong);
    ASSERT_TRUE(settingsShown(pause));
    sleepFor(Ms(300));
    pause = app.grab();
    sleepFor(kIdle);
    EXPECT_LT(app.grab().differenceFrom(pause), 0.002) << "the pause screen after a long wait";

    // Covered by a white window over the whole screen, then uncovered: drawn again.
    {
        const Cover cover(x);
        const Grab covered = app.waitForGrab([&](const Grab& g) { return g.differenceFrom(pause) > 0.3; }, kLong);
        ASSERT_GT(covered.differenceFrom(pause), 0.3) << "the cover lies over the game";
    }
    asked = Clock::now();
    Grab uncovered = app.waitForGrab([&](const Grab& g) { return g.differenceFrom(pause) < 0.002; }, kAtOnce);
    saveShot(uncovered, "falkrey_pause_uncovered");
    EXPECT_LT(uncovered.differenceFrom(pause), 0.002) << "the pause screen drawn again";
    EXPECT_LT(since(asked), kAtOnce);

    // Made taller, as a window manager may: drawn again, the picture in the bottom rows, where GL's
    // viewport still stands. Then back to its own size.
    const int kTaller = 600;
    const auto bottomRows = [&](const Grab& g) {
        if (g.height() != kTaller) return Grab();
        std::vector<Rgb> px;
        for (int y = kTaller - kHeight; y < kTaller; ++y)
            for (int x = 0; x < kWidth; ++x) px.push_back(g.at(x, y));
        return Grab(kWidth, kHeight, px);
    };
    const auto redrawnBelow = [&](const Grab& g) {
        const Grab rows = bottomRows(g);
        return !rows.empty() && rows.differenceFrom(pause) < 0.002;
    };
    app.resizeWindow(kWidth, kTaller);
    asked = Clock::now();
    EXPECT_TRUE(redrawnBelow(app.waitForGrab(redrawnBelow, kAtOnce))) << "the pause screen drawn again once resized";
    EXPECT_LT(since(asked), kAtOnce);
    app.resizeWindow(kWidth, kHeight);
    app.waitForGrab([&](const Grab& g) { return g.height() == kHeight && g.differenceFrom(pause) < 0.002; }, kLong);

    // A key after a long wait on the pause screen.
    sleepFor(kIdle);
    asked = Clock::now();
    app.tap("q");
    EXPECT_LT(
        app.waitForGrab([&](const Grab& g) { return g.differenceFrom(menu) < 0.02; }, kAtOnce).differenceFrom(menu),
        0.02)
        << "released q leads to the main menu";
    EXPECT_LT(since(asked), kAtOnce);
    app.tap("Escape");
    EXPECT_EQ(app.waitExit(kLong), 0);
}
