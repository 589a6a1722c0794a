// dorveth started from its play tree as a person runs it, under a private X server.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>

#include "OverlayLayout.h"
#include "drive.h"
#include "e2e.h"

using namespace e2e;

namespace {

const Rgb kSky{150, 181, 255};
const Rgb kWhite{255, 255, 255};
// Colours of the pause panel's pictures: the yes tick, the no cross, the title letters.
const Rgb kYes{48, 192, 80};
const Rgb kNo{208, 48, 48};
const Rgb kTitle{240, 208, 48};

// A rectangle of the game's layout (y up) in window pixels (y down).
Rect windowRect(const PixelRect& r) {
    return {static_cast<int>(r.x0), static_cast<int>(kWholeWindow.y1 - r.y1), static_cast<int>(r.width()),
            static_cast<int>(r.height())};
}

// Where the panel shows the textures and wireframe settings, and the middle of its title,
// where the letters are.
const Rect kTexturesIndicator = windowRect(slot(Indicator::Textures));
const Rect kWireframeIndicator = windowRect(slot(Indicator::Wireframe));
const Rect kTitleArea = [] {
    const Rect title = windowRect(kPauseTitle);
    return Rect{title.x + title.w / 5, title.y + title.h / 9, title.w * 3 / 5, title.h * 7 / 9};
}();

double share(const Grab& g, Rgb c, const Rect& r, int tolerance = 40) { return g.shareNear(c, tolerance, r); }

bool showsRun(const Grab& g) { return !g.empty() && g.shareNear(kSky, 8) > 0.25; }

// The pause panel dims the view, lays a dark settings strip along the bottom and puts its
// title and indicators on top.
bool showsPausePanel(const Grab& g) {
    return !g.empty() && g.shareNear(kSky, 8) < 0.05 && g.mean(0, 400, 640, 70).b < 90 &&
           g.mean(0, 400, 640, 70).r < 60 && share(g, kTitle, kTitleArea) > 0.15;
}

bool indicatorShows(const Grab& g, const Rect& indicator, Rgb colour) { return share(g, colour, indicator) > 0.2; }

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// How many lines of the text mention the part.
size_t linesNaming(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        n += text.substr(start, end - start).find(part) != std::string::npos;
        start = end + 1;
    }
    return n;
}

// The line of the text that mentions the part, or empty.
std::string lineNaming(const std::string& text, const std::string& part) {
    const size_t at = text.find(part);
    if (at == std::string::npos) return "";
    const size_t start = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    return text.substr(start, text.find('\n', at) - start);
}

// Menu, Return, and the run under way: the picture changes as the world goes by.
void startRun(App& app) {
    ASSERT_TRUE(app.waitForWindow(Ms(30000))) << app.err();
    sleepFor(Ms(500));
    app.tap("Return");
    Grab run = app.waitForGrab(showsRun, Ms(30000));
    ASSERT_TRUE(showsRun(run)) << app.err();
    Grab later = app.waitForGrab([&](const Grab& g) { return g.differs(run, 0.01); }, Ms(15000));
    ASSERT_TRUE(later.differs(run, 0.01)) << "the world stands still: " << app.err();
}

// Plays a damaged copy of the play tree: the run starts, `during` acts on it, Escape ends it
// with status 0. Returns what the game wrote on standard error.
std::string playDamaged(const TempTree& tree, const std::function<void(App&)>& during = {}) {
    Xvfb x;
    EXPECT_TRUE(x.ok());
    App app(&x, gameLaunch("dorveth", tree.root()));
    startRun(app);
    if (::testing::Test::HasFatalFailure()) return app.err();
    if (during) during(app);
    app.tap("Escape");
    EXPECT_EQ(app.waitExit(Ms(20000)), 0) << app.err();
    return app.err();
}

}  // namespace

TEST(Dorveth, MenuRunPauseAndQuit) {
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("dorveth"));
    ASSERT_TRUE(app.waitForWindow(Ms(30000))) << app.err();
    EXPECT_EQ(app.width(), 640);
    EXPECT_EQ(app.height(), 480);

    Grab menu = app.waitForGrab([](const Grab& g) { return !g.empty() && g.distinctColours() > 30; }, Ms(20000));
    saveShot(menu, "dorveth-menu");
    ASSERT_GT(menu.distinctColours(), 30);
    EXPECT_FALSE(showsRun(menu));

    // Nothing but Return leaves the menu: not Escape, not other keys.
    for (const char* key : {"Escape", "space", "p", "q", "a"}) app.tap(key);
    sleepFor(Ms(1500));
    ASSERT_TRUE(app.running()) << app.err();
    EXPECT_LT(app.grab().differenceFrom(menu), 0.02);

    app.tap("Return");
    Grab run = app.waitForGrab(showsRun, Ms(30000));
    saveShot(run, "dorveth-run");
    ASSERT_TRUE(showsRun(run)) << "mean " << toString(run.mean());
    // The world runs past the player.
    Grab later = app.waitForGrab([&](const Grab& g) { return g.differs(run, 0.01); }, Ms(15000));
    EXPECT_TRUE(later.differs(run, 0.01));

    app.tap("p");
    Grab paused = app.waitForGrab(showsPausePanel, Ms(15000));
    saveShot(paused, "dorveth-pause");
    ASSERT_TRUE(showsPausePanel(paused)) << "strip " << toString(paused.mean(0, 400, 640, 70)) << " title "
                                         << toString(
                                                paused.mean(kTitleArea.x, kTitleArea.y, kTitleArea.w, kTitleArea.h));
    EXPECT_TRUE(indicatorShows(paused, kTexturesIndicator, kYes));
    EXPECT_TRUE(indicatorShows(paused, kWireframeIndicator, kNo));
    sleepFor(Ms(800));
    Grab a = app.grab();
    sleepFor(Ms(1200));
    Grab b = app.grab();
    EXPECT_LT(b.differenceFrom(a), 0.002) << "the world moves while paused";

    // The panel follows the settings: t turns textures off.
    app.tap("t");
    Grab changed = app.waitForGrab([](const Grab& g) { return indicatorShows(g, kTexturesIndicator, kNo); }, Ms(15000));
    EXPECT_TRUE(indicatorShows(changed, kTexturesIndicator, kNo));
    EXPECT_FALSE(indicatorShows(changed, kTexturesIndicator, kYes));
    EXPECT_TRUE(indicatorShows(changed, kWireframeIndicator, kNo));
    EXPECT_TRUE(showsPausePanel(changed));

    app.tap("Escape");
    EXPECT_EQ(app.waitExit(Ms(20000)), 0) << app.err();
    EXPECT_EQ(app.err().find("cannot find its files"), std::string::npos) << app.err();
}

// Without a window manager the window opens at the screen's top left, where SDL 1.2 puts it
// (sdl12-compat would centre it), unless the person asks for a place.
TEST(Dorveth, OpensAtTheTopLeftOrWhereThePersonAsks) {
    const struct {
        const char* position;  // SDL_VIDEO_WINDOW_POS, or null
        std::pair<int, int> expected;
    } cases[] = {{nullptr, {0, 0}}, {"100,50", {100, 50}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position ? c.position : "no position asked for");
        Xvfb x;
        ASSERT_TRUE(x.ok());
        LaunchOptions o = gameLaunch("dorveth");
        o.unsetEnv = {"SDL_VIDEO_WINDOW_POS", "SDL_VIDEO_CENTERED"};
        if (c.position) o.env["SDL_VIDEO_WINDOW_POS"] = c.position;
        App app(&x, o);
        ASSERT_TRUE(app.waitForWindow(Ms(30000))) << app.err();
        EXPECT_EQ(app.screenPosition(), c.expected);
        app.tap("Return");
        sleepFor(Ms(500));
        app.tap("Escape");
        EXPECT_EQ(app.waitExit(Ms(20000)), 0) << app.err();
    }
}

TEST(Dorveth, WithoutADisplaySdlFailsToStart) {
    struct Case {
        const char* driver;  // null: not set
        const char* message;
    } cases[] = {
        {nullptr, "No se pudo iniciar SDL: "},
        {"x11", "No se pudo iniciar SDL: "},
        // A driver the person chose is used as given: this one starts, but has no OpenGL.
        {"dummy", "No se pudo establecer el modo de video: "},
    };
    for (const Case& c : cases) {
        LaunchOptions o = gameLaunch("dorveth");
        o.useDisplay = false;
        o.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
        if (c.driver) o.env["SDL_VIDEODRIVER"] = c.driver;
        else o.unsetEnv.push_back("SDL_VIDEODRIVER");
        App app(nullptr, o);
        const std::string driver = c.driver ? c.driver : "unset";
        EXPECT_EQ(app.waitExit(Ms(20000)), 1) << driver;
        const std::string err = app.err();
        const std::string prefix = c.message;
        ASSERT_EQ(err.rfind(prefix, 0), 0u) << driver << ": " << err;
        EXPECT_GT(err.size(), prefix.size() + 1) << "no error text: " << err;
        EXPECT_EQ(err.back(), '\n') << driver;
        EXPECT_EQ(count(err, "\n"), 1u) << driver << ": " << err;
    }
}

TEST(Dorveth, MissingAndDamagedFilesStillPlay) {
    TempTree tree("dorveth");
    tree.remove("assets/player.obj");
    tree.corrupt("assets/spike.obj");
    tree.truncate("assets/platform.obj", 40);
    tree.corrupt("assets/UI/pausa.png");
    tree.truncate("assets/stone.jpg", 100);
    tree.remove("assets/bgtrack.ogg");
    tree.remove("assets/menu.png");  // the file the start directory is checked by
    const std::string err = playDamaged(tree, [](App& app) {
        app.tap("p");  // the panel without its picture: the indicators over the frozen world
        Grab paused =
            app.waitForGrab([](const Grab& g) { return indicatorShows(g, kTexturesIndicator, kYes); }, Ms(15000));
        saveShot(paused, "dorveth-pause-without-picture");
        EXPECT_TRUE(indicatorShows(paused, kTexturesIndicator, kYes)) << app.err();
        EXPECT_TRUE(showsRun(paused)) << "the world is hidden: mean " << toString(paused.mean());
        EXPECT_LT(paused.shareNear(kWhite, 16), 0.05) << "mean " << toString(paused.mean());
        EXPECT_TRUE(app.running()) << app.err();
    });
    for (const char* name : {"player.obj", "spike.obj", "platform.obj", "pausa.png", "stone.jpg", "bgtrack.ogg"})
        EXPECT_EQ(linesNaming(err, name), 1u) << name << " in: " << err;
    EXPECT_EQ(err.rfind("dorveth: ../assets/menu.png is missing from ", 0), 0u) << err;
    EXPECT_EQ(count(err, "cannot find its files"), 0u) << err;
}

// Files the model importer reads "without error" but that hold nothing to draw.
TEST(Dorveth, ModelsWithoutFacesAreNamed) {
    TempTree tree("dorveth");
    tree.remove("assets/spike.obj");
    std::filesystem::create_directory(tree.root() + "/assets/spike.obj");
    tree.replace("assets/platform.obj", "mtllib platform.mtl\no platform\nv 1 1 1\nv -1 1 1\nv -1 -1 1\n");
    const std::string err = playDamaged(tree);
    for (const char* name : {"spike.obj", "platform.obj"})
        EXPECT_EQ(linesNaming(err, name), 1u) << name << " in: " << err;
    EXPECT_EQ(linesNaming(err, "player.obj"), 0u) << err;
}

// A tiny file whose header claims an enormous picture is refused before it is decoded.
TEST(Dorveth, OversizedPicturesAreRefused) {
    TempTree tree("dorveth");
    const std::string huge = pngClaiming(60000, 60000);
    tree.replace("assets/menu.png", huge);
    tree.replace("assets/grass_top.png", huge);
    const std::string err = playDamaged(tree);
    for (const char* name : {"menu.png", "grass_top.png"}) {
        EXPECT_EQ(linesNaming(err, name), 1u) << name << " in: " << err;
        EXPECT_NE(lineNaming(err, name).find("60000 x 60000"), std::string::npos) << name << " in: " << err;
    }
    EXPECT_EQ(linesNaming(err, "60000 x 60000"), 2u) << err;
}

// Files no reader should be handed: huge (sparse, so they cost no disk), directories and a
// pipe that no one writes to. Each is refused with one line that says what it is, and the
// game goes on as without the file: silent, without that model, picture or material.
TEST(Dorveth, HugeAndSpecialFilesAreRefusedUnread) {
    enum class Kind { Huge, Directory, Pipe };
    struct Case {
        const char* path;
        Kind kind;
        const char* says;
    } cases[] = {
        {"assets/player.obj", Kind::Huge, "4294967296 bytes"},
        {"assets/spike.mtl", Kind::Huge, "4294967296 bytes"},
        {"assets/bgtrack.ogg", Kind::Huge, "4294967296 bytes"},
        {"assets/grass_top.png", Kind::Huge, "4294967296 bytes"},
        {"assets/platform.obj", Kind::Directory, "is a directory, not a file"},
        {"assets/slab.png", Kind::Directory, "is a directory, not a file"},
        {"assets/UI/prompt.png", Kind::Pipe, "is not a regular file"},
    };
    TempTree tree("dorveth");
    for (const Case& c : cases) {
        const std::string path = tree.root() + "/" + c.path;
        tree.remove(c.path);
        switch (c.kind) {
        case Kind::Huge:
            tree.replace(c.path, "");
            std::filesystem::resize_file(path, std::uintmax_t{4} << 30);
            break;
        case Kind::Directory: std::filesystem::create_directory(path); break;
        case Kind::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path; break;
        }
    }
    const auto started = std::chrono::steady_clock::now();
    const std::string err = playDamaged(tree, [](App& app) {
        Grab run = app.grab();
        saveShot(run, "dorveth-run-without-huge-files");
        EXPECT_TRUE(app.running()) << app.err();
    });
    // Far longer than the game needs to start, far shorter than reading 4 GiB a file.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
    for (const Case& c : cases) {
        const std::string name = std::filesystem::path(c.path).filename().string();
        EXPECT_EQ(linesNaming(err, name), 1u) << name << " in: " << err;
        EXPECT_NE(lineNaming(err, name).find(c.says), std::string::npos) << name << " in: " << err;
    }
}

// Started from anywhere but its run directory, the game finds none of its files and says
// where to start it from, once, then plays on as it would without them.
TEST(Dorveth, StartedFromElsewhereSaysWhereToRunIt) {
    TempTree elsewhere("dorveth");
    const std::filesystem::path cwd = std::filesystem::path(elsewhere.root()) / "a" / "b";
    std::filesystem::create_directories(cwd);
    Xvfb x;
    ASSERT_TRUE(x.ok());
    LaunchOptions o = gameLaunch("dorveth");
    const std::string exeDir = std::filesystem::canonical(o.runDir).string();
    o.executable = std::filesystem::canonical(o.executable).string();
    o.runDir = cwd.string();
    App app(&x, o);
    ASSERT_TRUE(app.waitForWindow(Ms(30000))) << app.err();
    sleepFor(Ms(500));
    app.tap("Escape");  // ignored on the start screen, as from the run directory
    sleepFor(Ms(1000));
    ASSERT_TRUE(app.running()) << app.err();
    app.tap("Return");
    Grab run = app.waitForGrab(showsRun, Ms(30000));
    EXPECT_TRUE(showsRun(run)) << app.err();
    app.tap("Escape");
    EXPECT_EQ(app.waitExit(Ms(20000)), 0) << app.err();
    const std::string err = app.err();
    const std::string line = "dorveth: cannot find its files from " + cwd.string() + ": run it from " + exeDir +
                             ", as \"./hexabound play dorveth\" or the installed command \"dorveth\" does\n";
    EXPECT_EQ(count(err, line), 1u) << err;
    EXPECT_EQ(count(err, "cannot find its files"), 1u) << err;
    EXPECT_EQ(err.rfind(line, 0), 0u) << "the first line of: " << err;
}

// A material file that a model names but that is not there is named once, and the bytes of
// the model that make up the name cannot reach the terminal as control characters.
TEST(Dorveth, MaterialFilesAModelNamesAreCheckedAndShownSafely) {
    TempTree tree("dorveth");
    std::ifstream in(tree.root() + "/assets/spike.obj", std::ios::binary);
    const std::string spike((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    tree.replace("assets/spike.obj", "mtllib x\x1b[2Jy.mtl\n" + spike);
    const std::string err = playDamaged(tree);
    EXPECT_EQ(err.find('\x1b'), std::string::npos) << err;
    EXPECT_EQ(linesNaming(err, "x?[2Jy.mtl"), 1u) << err;
    EXPECT_NE(lineNaming(err, "x?[2Jy.mtl").find("does not exist, named by ../assets/spike.obj"), std::string::npos)
        << err;
    EXPECT_EQ(linesNaming(err, "No se pudo cargar el modelo"), 0u) << "the spike itself still loads: " << err;
}

// Debian 12's Assimp writes out of bounds on these few bytes as a material library: the import of
// the model that names it fails in a child process of its own, and the game plays on without it.
// A later Assimp reads them as a library of no material, and the model is drawn as it is.
TEST(Dorveth, AnImporterCrashCostsOnlyThatModel) {
    TempTree tree("dorveth");
    tree.replace("assets/player.mtl", std::string("X\0a56>\324$", 8));
    const std::string err = playDamaged(tree);
    EXPECT_LE(linesNaming(err, "player.obj"), 1u) << err;
    if (linesNaming(err, "player.obj") == 1) {
        EXPECT_NE(lineNaming(err, "player.obj").find("the importer"), std::string::npos) << err;
    }
    EXPECT_EQ(linesNaming(err, "platform.obj") + linesNaming(err, "spike.obj"), 0u) << err;
}

namespace {

// A window over the whole of the game's, taken away again: what it covered must be drawn anew.
void coverAndUncover(const Xvfb& x) {
    LaunchOptions o;
    o.executable = "/usr/bin/glxgears";
    o.args = {"-geometry", "700x540+0+0"};
    App cover(&x, o);
    ASSERT_TRUE(cover.waitForWindow(Ms(20000))) << cover.err();
    sleepFor(Ms(1000));
    cover.kill();
}

}  // namespace

// The start menu and the pause screen wait for events instead of drawing the same picture
// again and again: they must still answer a key, be drawn again once uncovered, and end on
// SIGTERM and SIGINT (the menu, which ignores closing the window, too).
TEST(Dorveth, StillScreensWaitButAnswer) {
    Xvfb x;
    ASSERT_TRUE(x.ok());
    {
        App app(&x, gameLaunch("dorveth"));
        ASSERT_TRUE(app.waitForWindow(Ms(30000))) << app.err();
        const Grab menu =
            app.waitForGrab([](const Grab& g) { return !g.empty() && g.distinctColours() > 30; }, Ms(20000));
        coverAndUncover(x);
        const Grab again = app.waitForGrab([&](const Grab& g) { return g.differenceFrom(menu) < 0.01; }, Ms(3000));
        EXPECT_LT(again.differenceFrom(menu), 0.01) << "the uncovered menu is not drawn again";
        app.signal(SIGTERM);
        EXPECT_EQ(app.waitExit(Ms(10000)), 0) << app.err();
    }
    // Without a sound device the music is freed all the same: nothing leaks.
    LaunchOptions o = gameLaunch("dorveth");
    o.env["SDL_AUDIODRIVER"] = "no-such-driver";
    App app(&x, o);
    ASSERT_TRUE(app.waitForWindow(Ms(30000))) << app.err();
    sleepFor(Ms(3000));
    app.tap("Return");
    EXPECT_TRUE(showsRun(app.waitForGrab(showsRun, Ms(3000)))) << "the menu did not answer Return: " << app.err();
    app.tap("p");
    ASSERT_TRUE(showsPausePanel(app.waitForGrab(showsPausePanel, Ms(15000)))) << app.err();
    sleepFor(Ms(3000));
    const Grab paused = app.grab();
    EXPECT_TRUE(showsPausePanel(paused));
    EXPECT_TRUE(indicatorShows(paused, kTexturesIndicator, kYes));
    app.tap("t");
    const Grab changed =
        app.waitForGrab([](const Grab& g) { return indicatorShows(g, kTexturesIndicator, kNo); }, Ms(3000));
    EXPECT_TRUE(indicatorShows(changed, kTexturesIndicator, kNo)) << "the pause screen did not answer t";
    coverAndUncover(x);
    const Grab uncovered = app.waitForGrab(
        [](const Grab& g) { return showsPausePanel(g) && indicatorShows(g, kTexturesIndicator, kNo); }, Ms(3000));
    EXPECT_TRUE(showsPausePanel(uncovered)) << "the uncovered pause screen is not drawn again";
    app.signal(SIGINT);
    EXPECT_EQ(app.waitExit(Ms(10000)), 0) << app.err();
}

// Each file of the tree damaged each way that matters for its kind; files one another's damage
// would hide (a material library behind its refused model) are damaged in rows of their own.
// Half or garbled models and material libraries, and a garbled or cut JPEG or music file, can
// still read as something to show or play, and are left out.
TEST(Dorveth, EveryFileDamagedEachWay) {
    if (!sanitizedBuild()) GTEST_SKIP() << "a game start a row: run in the sanitized tree, where reports count";
    std::vector<std::string> pictures, materials, everyFile;
    for (const std::string& file : filesUnder(playRoot() + "/dorveth/assets")) {
        const std::string rel = "assets/" + file;
        const std::string ext = std::filesystem::path(rel).extension().string();
        if (ext == ".mtl") {
            materials.push_back(rel);
            continue;
        }
        everyFile.push_back(rel);
        if (ext == ".png" || ext == ".jpg") pictures.push_back(rel);
    }
    ASSERT_EQ(materials.size(), 3u);
    std::vector<DamageRow> rows;
    for (Damage kind : {Damage::Pipe, Damage::Directory, Damage::Unreadable, Damage::Empty})
        rows.push_back({everyFile, kind});
    for (Damage kind : {Damage::RandomBytes, Damage::HugePicture}) rows.push_back({pictures, kind});
    // Half a JPEG still decodes, its lower part grey: a picture the game can show.
    std::vector<std::string> halves;
    for (const std::string& p : pictures)
        if (std::filesystem::path(p).extension() == ".png") halves.push_back(p);
    rows.push_back({halves, Damage::Half});
    for (Damage kind : {Damage::Pipe, Damage::Directory, Damage::Unreadable}) rows.push_back({materials, kind});
    checkDamage("dorveth", rows);
}
