// cindral started from its play tree under a private X server and driven with keys.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Fuente.h"
#include "MenuPausa.h"
#include "drive.h"
#include "e2e.h"

using namespace e2e;

namespace {

const Rgb kSky{0, 255, 255};

// Pixel rectangles of the 640 x 480 window (row 0 at the top).
constexpr int kWidth = 640, kHeight = 480;

// Pause item k of the menu's layout, a few pixels inside its edges; in a picture scale times as
// large, left pixels from the window's left edge.
Rect menuItem(int k, double scale = 1, int left = 0) {
    const float top = cindral::kMenuArriba + float(k) * cindral::kAltoItem;
    const double w = kWidth * scale, h = kHeight * scale;
    const int x0 = left + int(cindral::kMenuIzquierda * w + 12 * scale);
    const int x1 = left + int(cindral::kMenuDerecha * w - 12 * scale);
    const int y0 = int(top * h + 4 * scale), y1 = int((top + cindral::kAltoItem) * h - 4 * scale);
    return {x0, y0, x1 - x0, y1 - y0};
}
const Rect kResumeItem = menuItem(0);
const Rect kSpeedItem = menuItem(1);
const Rect kShadingItem = menuItem(3);
// "puntaje:" and up to three digits, with a little room around them.
const Rect kScore{int(cindral::kPuntajeIzquierda * kWidth) - 4, int(cindral::kPuntajeArriba* kHeight) - 2,
                  int(11 * cindral::kAnchoGlifo * kWidth) + 8,
                  int((cindral::kPuntajeAbajo - cindral::kPuntajeArriba) * kHeight) + 4};
const Rect kCourse{0, 200, 640, 200};
const Rect kRightCourse{520, 272, 120, 44};  // the start of the course, right of the menu

double brightness(const Grab& g, Rect r) {
    const Rgb m = g.mean(r);
    return (m.r + m.g + m.b) / 3.0;
}

// Pixels of the player's orange cube in a rectangle.
int cubePixels(const Grab& g, Rect r) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Rgb c = g.at(x, y);
            if (c.r > 120 && c.g > 40 && c.g < c.r - 50 && c.b < 60) ++n;
        }
    return n;
}
const Rect kAboveCube{300, 120, 100, 80};  // where the cube shows in the side view while it jumps

double skyShare(const Grab& g, Rect r) { return g.shareNear(kSky, 30, r); }

bool menuShown(const Grab& g) {
    return !g.empty() && g.shareNear(kSky, 30, kResumeItem.x, kResumeItem.y, kResumeItem.w, kResumeItem.h) < 0.05;
}
bool resumeBright(const Grab& g) { return menuShown(g) && brightness(g, kResumeItem) > brightness(g, kSpeedItem) + 15; }
bool speedBright(const Grab& g) { return menuShown(g) && brightness(g, kSpeedItem) > brightness(g, kResumeItem) + 15; }

struct Game {
    Xvfb x;
    std::unique_ptr<App> app;
    explicit Game(const std::string& treeRoot = "", int screenWidth = 1280, int screenHeight = 1024)
        : x(screenWidth, screenHeight) {
        app = std::make_unique<App>(&x, gameLaunch("cindral", treeRoot));
    }
    // The first frames of the game: the pause menu with its first item selected, when
    // resumeBright holds for the grab.
    Grab firstMenu() {
        if (!app->waitForWindow()) return {};
        return app->waitForGrab(resumeBright);
    }
};

}  // namespace

TEST(Cindral, PausedStartMenuRunCamerasAndQuit) {
    Game g;
    ASSERT_TRUE(g.x.ok());
    App& app = *g.app;
    ASSERT_TRUE(app.waitForWindow()) << app.err();
    EXPECT_EQ(app.title(), "Lumerica");
    EXPECT_EQ(app.width(), 640);
    EXPECT_EQ(app.height(), 480);

    Grab paused = app.waitForGrab(resumeBright);
    saveShot(paused, "cindral_paused_menu");
    ASSERT_TRUE(resumeBright(paused)) << toString(
        paused.mean(kResumeItem.x, kResumeItem.y, kResumeItem.w, kResumeItem.h));
    EXPECT_GT(paused.shareNear(kSky, 30, 0, 0, 640, 60), 0.5) << "the cyan sky";
    sleepFor(Ms(700));
    Grab still = app.grab();
    EXPECT_LT(changedPixels(paused, still, kScore), 20) << "the score stands still while paused";
    EXPECT_LT(changedPixels(paused, still, kCourse), 300) << "the course stands still while paused";

    app.tap("Down");
    Grab down = app.waitForGrab(speedBright);
    EXPECT_TRUE(speedBright(down));
    app.tap("Up");
    ASSERT_TRUE(resumeBright(app.waitForGrab(resumeBright)));

    app.tap("o");
    Grab hidden = app.waitForGrab([](const Grab& gr) { return !menuShown(gr); });
    saveShot(hidden, "cindral_menu_hidden");
    EXPECT_FALSE(menuShown(hidden));
    app.tap("o");
    ASSERT_TRUE(menuShown(app.waitForGrab(menuShown)));

    app.tap("space");  // released while paused: resume
    Grab running =
        app.waitForGrab([&](const Grab& gr) { return !menuShown(gr) && changedPixels(paused, gr, kScore) > 20; });
    EXPECT_FALSE(menuShown(running));
    Grab later = app.waitForGrab([&](const Grab& gr) {
        return changedPixels(running, gr, kCourse) > 500 && changedPixels(running, gr, kScore) > 20;
    });
    saveShot(later, "cindral_run_side_view");
    EXPECT_GT(changedPixels(running, later, kCourse), 500) << "the course scrolls";
    EXPECT_GT(changedPixels(running, later, kScore), 20) << "the score counts";

    EXPECT_LT(cubePixels(later, kAboveCube), 50) << "the cube stands on the course";
    app.keyDown("space");
    // A standing cube leaves the rectangle empty; a jumping one fills a few hundred pixels of it
    // near the top of its flight, depending on its turn and the ground it leaves.
    Grab jump = app.waitForGrab([](const Grab& gr) { return cubePixels(gr, kAboveCube) > 150; }, Ms(10000));
    app.keyUp("space");
    saveShot(jump, "cindral_jump");
    EXPECT_GT(cubePixels(jump, kAboveCube), 150) << "Space lifts the cube";

    app.tap("2");
    Grab first = app.waitForGrab([&](const Grab& gr) { return gr.differs(later, 0.3); });
    saveShot(first, "cindral_run_first_person");
    EXPECT_TRUE(first.differs(later, 0.3)) << "the first-person view looks along the course";
    app.tap("3");
    sleepFor(Ms(500));
    saveShot(app.grab(), "cindral_run_free_camera");
    app.tap("1");
    sleepFor(Ms(300));

    app.tap("q");
    EXPECT_EQ(app.waitExit(), 0) << app.err();
    EXPECT_EQ(app.out(), "FIN");
}

TEST(Cindral, SettingsFromThePauseMenu) {
    Game g;
    App& app = *g.app;
    Grab start = g.firstMenu();
    ASSERT_TRUE(resumeBright(start)) << app.err();
    auto selectAndActivate = [&](int downs) {
        for (int i = 0; i < downs; ++i) app.tap("Down");
        app.tap("space");
    };
    auto shotWhileRunning = [&](const std::string& name) {
        app.tap("Escape");  // run, with the menu gone
        app.waitForGrab([](const Grab& gr) { return !menuShown(gr); });
        sleepFor(Ms(400));
        saveShot(app.grab(), name);
        app.tap("Escape");  // paused again, the first item selected
        ASSERT_TRUE(resumeBright(app.waitForGrab(resumeBright)));
    };
    // The grass right of the menu turns into lines and sky in wireframe.
    const double grassSky = start.shareNear(kSky, 30, kRightCourse.x, kRightCourse.y, kRightCourse.w, kRightCourse.h);
    selectAndActivate(2);
    Grab wire = app.waitForGrab([&](const Grab& gr) {
        return gr.shareNear(kSky, 30, kRightCourse.x, kRightCourse.y, kRightCourse.w, kRightCourse.h) > grassSky + 0.4;
    });
    saveShot(wire, "cindral_wireframe_menu");
    EXPECT_GT(wire.shareNear(kSky, 30, kRightCourse.x, kRightCourse.y, kRightCourse.w, kRightCourse.h), grassSky + 0.4);
    shotWhileRunning("cindral_wireframe");

    selectAndActivate(2);  // wireframe off again
    selectAndActivate(1);  // flat shading
    Grab flat = app.waitForGrab([&](const Grab& gr) { return changedPixels(start, gr, kShadingItem) > 500; });
    EXPECT_GT(changedPixels(start, flat, kShadingItem), 500) << "the shading item shows the new setting";
    shotWhileRunning("cindral_flat_shading");

    selectAndActivate(4);  // textures off
    Grab plain = app.waitForGrab([&](const Grab& gr) { return changedPixels(start, gr, kRightCourse) > 1500; });
    saveShot(plain, "cindral_textures_off");
    EXPECT_GT(changedPixels(start, plain, kRightCourse), 1500) << "the grass loses its texture";
    selectAndActivate(1);  // quit
    EXPECT_EQ(app.waitExit(), 0) << app.err();
    EXPECT_EQ(app.out(), "") << "the quit item writes nothing";
}

// Thousands of events sent at once, as fast as the X server takes them: mouse motion, which
// moves nothing in the side view, with two Down taps and a Space tap among it. Each is handled
// in its turn with its own action, and none waits for a frame of its own. (Keys make no flood:
// SDL's X11 reader drops many releases that follow a press in the same millisecond.)
TEST(Cindral, ABurstOfEventsIsHandledInOrderWithoutLag) {
    Game g;
    App& app = *g.app;
    Grab start = g.firstMenu();
    ASSERT_TRUE(resumeBright(start)) << app.err();
    const double grassSky = skyShare(start, kRightCourse);
    auto burst = [&](int moves) {
        for (int i = 0; i < moves; ++i) app.mouseMove(200 + i % 240, 150 + i % 180);
    };
    auto press = [&](const char* key) {
        app.keyDown(key);
        app.keyUp(key);
    };
    press("Down");
    burst(4000);
    press("Down");
    burst(4000);
    press("space");  // released while paused: the third item, wireframe
    Grab wire = app.waitForGrab(
        [&](const Grab& gr) { return menuShown(gr) && skyShare(gr, kRightCourse) > grassSky + 0.4; }, Ms(8000));
    saveShot(wire, "cindral_after_burst");
    EXPECT_TRUE(menuShown(wire)) << "still paused, the menu shown";
    EXPECT_GT(skyShare(wire, kRightCourse), grassSky + 0.4) << "wireframe on, within seconds of the burst";

    burst(8000);
    press("q");
    EXPECT_EQ(app.waitExit(Ms(8000)), 0) << "q ends the game within seconds of the burst";
    EXPECT_EQ(app.out(), "FIN") << "the release of Q after its press is never handled";
}

TEST(Cindral, NoDisplayIsAVideoError) {
    struct Case {
        std::map<std::string, std::string> env;
    } cases[] = {{{}}, {{{"SDL_VIDEODRIVER", "x11"}}}, {{{"SDL_VIDEODRIVER", ""}}}};  // empty counts as unset
    for (const Case& c : cases) {
        LaunchOptions o = gameLaunch("cindral");
        o.useDisplay = false;
        o.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        for (const auto& kv : c.env) {
            o.env[kv.first] = kv.second;
            o.unsetEnv.pop_back();
        }
        App app(nullptr, o);
        const std::string driver = c.env.empty() ? "unset" : "\"" + c.env.at("SDL_VIDEODRIVER") + "\"";
        EXPECT_EQ(app.waitExit(Ms(20000)), 1) << "SDL_VIDEODRIVER " << driver << ": " << app.err();
        // The window system's libraries may write lines of their own before it.
        const std::string err = app.err();
        const size_t at = err.find("[Video Error]: ");
        ASSERT_NE(at, std::string::npos) << err;
        EXPECT_TRUE(at == 0 || err[at - 1] == '\n') << err;
        const size_t end = err.find('\n', at);
        ASSERT_NE(end, std::string::npos) << "the message ends its line";
        EXPECT_GT(end - at, std::string("[Video Error]: ").size()) << "SDL's reason follows";
    }
}

TEST(Cindral, DamagedPlayTreeStillRuns) {
    TempTree tree("cindral");
    tree.remove("textures/pause");
    tree.remove("textures/metal.jpg");
    tree.corrupt("textures/PrismaTierra.jpg");
    tree.truncate("textures/crashFont.png", 100);
    tree.replace("textures/jugador.png", pngClaiming(9000, 16));
    tree.replace("source/Hero_Model.obj",
                 "v 0 0 0\nv 1 zero 0\nv 1 1 0\nvt 0 0\nvt 1 1\nvn 0 0 1\n"
                 "f 1/1/1 2/2/1 3/1/1 9/1/1 0/1/1 -1/1/1 1/1 2//1 3\nf\nf 1/x/1 2/2/9 3/1/1\n");
    Game g(tree.root());
    App& app = *g.app;
    ASSERT_TRUE(app.waitForWindow()) << app.err();
    Grab first = app.waitForGrab([](const Grab& gr) { return gr.shareNear(kSky, 30, 0, 0, 640, 60) > 0.5; });
    EXPECT_GT(first.shareNear(kSky, 30, 0, 0, 640, 60), 0.5);
    app.tap("Escape");
    sleepFor(Ms(800));
    saveShot(app.grab(), "cindral_damaged_tree");
    EXPECT_TRUE(app.running());
    app.tap("q");
    EXPECT_EQ(app.waitExit(), 0) << app.err();
    EXPECT_NE(app.err().find("Hero_Model.obj"), std::string::npos) << app.err();
    EXPECT_NE(app.err().find("metal.jpg"), std::string::npos) << app.err();
    EXPECT_NE(app.err().find("jugador.png: 9000 x 16 pixels, more than 8192 on a side"), std::string::npos)
        << app.err();
}

// A directory where the model or a picture should be, and pictures grown to 4 GiB (sparse, the
// real picture at their start): each is refused before it is read, with a line that says what
// it is, and the game starts and plays without it.
TEST(Cindral, DirectoriesAndHugeFilesAreRefusedUnread) {
    namespace fs = std::filesystem;
    TempTree tree("cindral");
    const std::string root = tree.root() + "/" + runSubdir("cindral") + "/";
    for (const char* rel : {"source/Hero_Model.obj", "textures/metal.jpg"}) {
        tree.remove(rel);
        fs::create_directory(root + rel);
    }
    for (const char* rel : {"textures/crashFont.png", "textures/PrismaTierra.jpg"})
        fs::resize_file(root + rel, 4ull << 30);
    Game g(tree.root());
    App& app = *g.app;
    ASSERT_TRUE(app.waitForWindow()) << app.err();
    Grab first = app.waitForGrab([](const Grab& gr) { return gr.shareNear(kSky, 30, 0, 0, 640, 60) > 0.5; });
    EXPECT_GT(first.shareNear(kSky, 30, 0, 0, 640, 60), 0.5) << "the first frames are drawn";
    app.tap("Escape");
    Grab running = app.waitForGrab([](const Grab& gr) { return !menuShown(gr); });
    saveShot(running, "cindral_directories_and_huge_files");
    EXPECT_FALSE(menuShown(running)) << "Escape resumes the game";
    app.tap("q");
    EXPECT_EQ(app.waitExit(), 0) << app.err();
    const std::string err = app.err();
    for (const char* line : {"source/Hero_Model.obj is a directory, not a file; the hero is not drawn\n",
                             "textures/metal.jpg is a directory, not a file; drawn without it\n",
                             "textures/crashFont.png is 4294967296 bytes, more than 67108864; drawn without it\n",
                             "textures/PrismaTierra.jpg is 4294967296 bytes, more than 67108864; drawn without it\n"})
        EXPECT_NE(err.find(line), std::string::npos) << line << " in:\n" << err;
}

// The pause screen, still, waits for input: after a long wait it is as it was, a key is answered
// at once, and uncovered by another window it is drawn again at once.
TEST(Cindral, AStillScreenWaitsAndAnswersAtOnce) {
    Game g;
    App& app = *g.app;
    const Grab start = g.firstMenu();
    ASSERT_TRUE(resumeBright(start)) << app.err();
    sleepFor(Ms(3000));
    const Grab later = app.grab();
    EXPECT_LT(changedPixels(start, later, Rect{0, 0, kWidth, kHeight}), 50) << "the pause screen as it was";
    EXPECT_TRUE(resumeBright(later));

    app.tap("Down");
    EXPECT_TRUE(speedBright(app.waitForGrab(speedBright, Ms(2500)))) << "a key is answered at once";

    const Grab answered = app.grab();

    {
        const Cover cover(g.x);
        sleepFor(Ms(500));
    }
    auto same = [&](const Grab& gr) { return changedPixels(answered, gr, Rect{0, 0, kWidth, kHeight}) < 50; };
    const Grab uncovered = app.waitForGrab(same, Ms(2500));
    saveShot(uncovered, "cindral_uncovered");
    EXPECT_TRUE(same(uncovered)) << "uncovered, the still screen is drawn again";
    app.tap("q");
    EXPECT_EQ(app.waitExit(), 0) << app.err();
}

// On a screen that cannot take 640 x 480 a fullscreen window gets the screen's size (here the
// test gives it, as a window manager would): the picture fills its height, centred, with black
// bars at the sides, drawn again at once on the still pause screen; back at 640 x 480, as before.
TEST(Cindral, FullscreenFillsAScreenOfAnotherSize) {
    Game g("", 1920, 1080);
    App& app = *g.app;
    ASSERT_TRUE(resumeBright(g.firstMenu())) << app.err();
    app.tap("F11");
    app.resizeWindow(1920, 1080);
    for (int i = 0; i < 100 && app.width() != 1920; ++i) sleepFor(Ms(100));
    ASSERT_EQ(app.width(), 1920) << app.err();
    ASSERT_EQ(app.height(), 1080);
    const double scale = 1080.0 / kHeight;
    const int left = (1920 - int(kWidth * scale)) / 2;
    const Rect resume = menuItem(0, scale, left), speed = menuItem(1, scale, left);
    auto filled = [&](const Grab& gr) {
        return gr.width() == 1920 && gr.shareNear(Rgb{0, 0, 0}, 8, Rect{0, 0, left - 2, 1080}) > 0.99 &&
               gr.shareNear(Rgb{0, 0, 0}, 8, Rect{1920 - left + 2, 0, left - 2, 1080}) > 0.99 &&
               gr.shareNear(kSky, 30, Rect{left + 20, 0, 1920 - 2 * left - 40, 100}) > 0.5 &&
               gr.shareNear(kSky, 30, resume) < 0.05 && brightness(gr, resume) > brightness(gr, speed) + 15;
    };
    const Grab full = app.waitForGrab(filled, Ms(5000));
    saveShot(full, "cindral_fullscreen_1920x1080");
    EXPECT_TRUE(filled(full)) << "black bars at the sides, the picture and its menu scaled between them";

    app.tap("F11");
    app.resizeWindow(kWidth, kHeight);
    for (int i = 0; i < 100 && app.width() != kWidth; ++i) sleepFor(Ms(100));
    EXPECT_EQ(app.width(), kWidth);
    EXPECT_TRUE(resumeBright(app.waitForGrab(resumeBright))) << "the window as it was";

    // The mouse camera goes by the picture's pixels: a drag scale times as long in the fullscreen
    // window tilts the free camera as far as in the window, and the two pictures match.
    app.tap("o");  // the menu hidden, the scene in full view
    auto lookDown = [&](int cx, int cy, int dy) {
        app.mouseMove(cx, cy);  // in the side view, which the mouse does not turn
        sleepFor(Ms(300));
        app.tap("3");
        sleepFor(Ms(300));
        app.mouseMove(cx, cy + dy);
        sleepFor(Ms(600));
        const Grab g = app.grab();
        app.tap("1");
        return g;
    };
    const Grab side = app.grab();
    const Grab windowed = lookDown(kWidth / 2, kHeight / 2, 40);
    EXPECT_TRUE(windowed.differs(side, 0.05)) << "the drag tilts the free camera";
    app.tap("F11");
    app.resizeWindow(1920, 1080);
    for (int i = 0; i < 100 && app.width() != 1920; ++i) sleepFor(Ms(100));
    sleepFor(Ms(300));
    const Grab fullscreen = lookDown(960, 540, int(40 * scale));
    saveShot(windowed, "cindral_mouse_camera_windowed");
    saveShot(fullscreen, "cindral_mouse_camera_fullscreen");
    // Of the pixels where either shows more than sky, how many differ.
    int differing = 0, shown = 0;
    for (int y = 0; y < kHeight; y += 2)
        for (int x = 0; x < kWidth; x += 2) {
            const Rgb a = windowed.at(x, y), b = fullscreen.at(left + int(x * scale), int(y * scale));
            if (a.near(kSky, 30) && b.near(kSky, 30)) continue;
            ++shown;
            differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90;
        }
    EXPECT_GT(shown, 1000);
    EXPECT_LT(differing, shown / 4) << "of " << shown << " pixels: the fullscreen camera tilted otherwise";
    app.tap("q");
    EXPECT_EQ(app.waitExit(), 0) << app.err();
}

// Every file of the play tree damaged each way a user's copy goes wrong, a kind at a time: the
// game names each file it cannot use, plays without it and quits, its memory bounded.
TEST(Cindral, EveryFileDamagedEveryWay) {
    if (!sanitizedBuild()) GTEST_SKIP() << "run in the sanitized tree, where it also shows no sanitizer report";
    const std::string sub = runSubdir("cindral");
    std::vector<std::string> files, pictures;
    for (const std::string& f : filesUnder(playRoot() + "/cindral/" + sub)) {
        if (f.find('/') == std::string::npos) continue;  // the program and the build's stamp
        files.push_back(sub + "/" + f);
        const std::string ext = std::filesystem::path(f).extension().string();
        if (ext == ".png" || ext == ".jpg") pictures.push_back(files.back());
    }
    ASSERT_FALSE(pictures.empty());
    ASSERT_GT(files.size(), pictures.size());
    std::vector<DamageRow> rows;
    for (Damage kind :
         {Damage::Pipe, Damage::Directory, Damage::Unreadable, Damage::Empty, Damage::Half, Damage::RandomBytes})
        rows.push_back({files, kind});
    rows.push_back({pictures, Damage::HugePicture});
    checkDamage("cindral", rows);
}

// Started from another directory, the game finds none of its files: it says where to start it
// from, once, and otherwise starts and plays as it does without them.
TEST(Cindral, StartedFromAnotherDirectorySaysWhereToRunIt) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "cindral-elsewhere-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path elsewhere = fs::canonical(pattern);
    Xvfb x;
    LaunchOptions o = gameLaunch("cindral");
    const std::string runDir = fs::canonical(o.runDir).string();
    o.executable = runDir + "/cindral";
    o.runDir = elsewhere.string();
    {
        App app(&x, o);
        ASSERT_TRUE(app.waitForWindow()) << app.err();
        EXPECT_EQ(app.title(), "Lumerica");
        Grab first = app.waitForGrab([](const Grab& gr) { return gr.shareNear(kSky, 30, 0, 0, 640, 60) > 0.5; });
        saveShot(first, "cindral_started_elsewhere");
        EXPECT_GT(first.shareNear(kSky, 30, 0, 0, 640, 60), 0.5) << "the game draws its frames";
        app.tap("q");
        EXPECT_EQ(app.waitExit(), 0) << app.err();
        EXPECT_EQ(app.out(), "FIN");
        const std::string line = "cindral: cannot find its files from " + elsewhere.string() + ": run it from " +
                                 runDir +
                                 ", as \"./hexabound play cindral\" or the installed command \"cindral\" does\n";
        const std::string err = app.err();
        const size_t at = err.find(line);
        EXPECT_NE(at, std::string::npos) << err;
        EXPECT_TRUE(at == 0 || err[at - 1] == '\n') << err;
        EXPECT_EQ(err.find("cannot find its files", at + line.size()), std::string::npos) << "one line only";
    }
    std::error_code ec;
    fs::remove_all(elsewhere, ec);
}

// In its own directory without the model, the line names the missing file; the game plays on.
TEST(Cindral, StartedWithoutItsModelNamesIt) {
    TempTree tree("cindral");
    tree.remove(runSubdir("cindral") + "/source/Hero_Model.obj");
    Game g(tree.root());
    App& app = *g.app;
    ASSERT_TRUE(resumeBright(g.firstMenu())) << app.err();
    app.tap("q");
    EXPECT_EQ(app.waitExit(), 0) << app.err();
    const std::string runDir = std::filesystem::canonical(gameLaunch("cindral", tree.root()).runDir).string();
    EXPECT_EQ(app.err(), "cindral: source/Hero_Model.obj is missing from " + runDir + "; its files are incomplete\n");
}

// SIGTERM and SIGINT end the game at once with status 0, on the still pause screen and in play.
TEST(Cindral, SignalsEndItOnEveryScreen) {
    for (int sig : {SIGTERM, SIGINT}) {
        const bool inPlay = sig == SIGINT;
        SCOPED_TRACE(inPlay ? "SIGINT in play" : "SIGTERM on the pause screen");
        Game g;
        App& app = *g.app;
        ASSERT_TRUE(resumeBright(g.firstMenu())) << app.err();
        if (inPlay) {
            app.tap("Escape");
            ASSERT_FALSE(menuShown(app.waitForGrab([](const Grab& gr) { return !menuShown(gr); })));
        } else {
            sleepFor(Ms(1000));  // long enough for the still screen to be waiting
        }
        app.signal(sig);
        EXPECT_EQ(app.waitExit(Ms(5000)), 0) << app.err();
    }
}
