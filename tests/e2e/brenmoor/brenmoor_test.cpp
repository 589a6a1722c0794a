// brenmoor started from its play tree under a private X server and driven with keys.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "Assets.h"
#include "ScreenLayout.h"
#include "drive.h"
#include "e2e.h"

using namespace e2e;
namespace fs = std::filesystem;

namespace {

// These colours are matched with a tolerance, by default 40 in share, so blended edge pixels need
// not be exact.
const Rgb kSky{102, 153, 217};        // the playing screen's clear colour
const Rgb kActiveFill{255, 196, 40};  // a highlighted menu picture
const Rgb kPauseGreen{0, 255, 0};

Rect rectOf(const MenuArea& a) {
    const layout::PixelRect r = layout::pixelsOf(a);
    return {r.x, r.y, r.w, r.h};
}

const Rect kPlayButton = rectOf(layout::kMainButtons[0]);
const Rect kSettingsButton = rectOf(layout::kMainButtons[1]);
const Rect kSpeedValue = rectOf(layout::kSettingsValues[0]);
const Rect kSpeedLabel = rectOf(layout::kSettingsLabels[0]);
// Around "PAUSE": its baseline is kPauseText.y above the window's bottom.
const Rect kPauseText{layout::kPauseText.x - 10, layout::kWindowHeight - layout::kPauseText.y - 30, 100, 40};

// Takes its arguments in a different order from shareNear. A share is a fraction from 0 to 1 of
// the rectangle's pixels.
double share(const Grab& g, Rgb c, const Rect& r, int tolerance = 40) { return g.shareNear(c, tolerance, r); }

// Both halves are needed: the first shows that Play is lit, the second that the highlight is not
// on Settings. The empty check comes first so that no share is taken of a missing picture.
bool mainMenuWithPlaySelected(const Grab& g) {
    return !g.empty() && share(g, kActiveFill, kPlayButton) > 0.2 && share(g, kActiveFill, kSettingsButton) < 0.05;
}

// Looks only at the top 120 rows, and asks for 0.4 rather than nearly all, since the course may
// cover part of the sky.
bool playing(const Grab& g) { return g.shareNear(kSky, 30, 0, 0, 640, 120) > 0.4; }

// From the main menu (known by menu) into the course and back out, q twice: the course as
// shown, saved as shot, and the exit status checked.
Grab playThenQuit(App& app, const std::function<bool(const Grab&)>& menu, const std::string& shot) {
    // Return acts on the highlighted picture, so the caller must leave the menu with Play
    // selected.
    app.tap("Return");
    Grab course = app.waitForGrab(playing);
    saveShot(course, shot);
    // EXPECT rather than ASSERT: the keys that quit are still sent and the exit status still
    // checked when the course did not show.
    EXPECT_TRUE(playing(course));
    app.tap("q");
    // The second q is held back until the menu is seen, so that it reaches the menu and not the
    // course.
    app.waitForGrab(menu);
    app.tap("q");
    EXPECT_EQ(app.waitExit(), 0) << app.err();
    return course;
}

bool pausedText(const Grab& g) { return share(g, kPauseGreen, kPauseText) > 0.03; }

// From the main menu into the course and its pause screen, as it stays once drawn.
Grab playThenPause(App& app) {
    app.tap("Return");
    app.waitForGrab(playing);
    app.tap("p");
    app.waitForGrab(pausedText);
    sleepFor(Ms(300));
    return app.grab();
}

// Untextured, the logo shows as a white quad.
bool whiteLogo(const Grab& g) { return g.shareNear({255, 255, 255}, 10, 0, 0, 640, 200) > 0.9; }

// The lines of text that contain needle.
std::vector<std::string> linesWith(const std::string& text, const std::string& needle) {
    std::vector<std::string> found;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline still counts. With "ab\ncd" the first line ends at 2 and
        // start becomes 3; the second find fails, end becomes 5, start 6, and the loop stops. A
        // trailing newline adds no empty line.
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (line.find(needle) != std::string::npos) found.push_back(line);
        start = end + 1;
    }
    return found;
}

}  // namespace

TEST(Brenmoor, MenusPlayPauseAndQuit) {
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("brenmoor"));
    ASSERT_TRUE(app.waitForWindow()) << app.err();
    EXPECT_EQ(app.title(), "HBZE - Hexabound ZELK Edition");
    EXPECT_EQ(app.width(), 640);
    EXPECT_EQ(app.height(), 480);

    Grab menu = app.waitForGrab(mainMenuWithPlaySelected);
    saveShot(menu, "brenmoor_main_menu");
    ASSERT_TRUE(mainMenuWithPlaySelected(menu));

    app.tap("Down");
    Grab down = app.waitForGrab([](const Grab& g) { return share(g, kActiveFill, kSettingsButton) > 0.2; });
    EXPECT_GT(share(down, kActiveFill, kSettingsButton), 0.2);
    EXPECT_LT(share(down, kActiveFill, kPlayButton), 0.05);
    EXPECT_GT(changedPixels(menu, down, kPlayButton), 1000);
    app.tap("Up");
    ASSERT_TRUE(mainMenuWithPlaySelected(app.waitForGrab(mainMenuWithPlaySelected)));

    app.tap("Return");
    Grab course = app.waitForGrab(playing);
    saveShot(course, "brenmoor_course");
    ASSERT_TRUE(playing(course)) << toString(course.mean(0, 0, 640, 120));
    EXPECT_GT(course.distinctColours(), 20) << "the course, not an empty sky";
    EXPECT_LT(course.shareNear(kSky, 30), 0.9);

    app.tap("p");
    Grab paused = app.waitForGrab(pausedText);
    saveShot(paused, "brenmoor_paused");
    EXPECT_TRUE(pausedText(paused));

    // c held: the press and each of its repeats step the light's colour, so a held key keeps
    // changing the ground's colour (the server repeats after its delay, some 0.7 s).
    app.keyDown("c");
    std::set<std::string> groundColours;
    for (int i = 0; i < 24; ++i) {
        sleepFor(Ms(80));
        if (i >= 12) groundColours.insert(toString(app.grab().mean(0, 300, 640, 180)));
    }
    app.keyUp("c");
    EXPECT_GE(groundColours.size(), 2u) << "a held c stepped the colour once";

    app.tap("Escape");
    EXPECT_TRUE(mainMenuWithPlaySelected(app.waitForGrab(mainMenuWithPlaySelected)));
    app.tap("Escape");
    EXPECT_EQ(app.waitExit(), 0) << app.err();
    EXPECT_EQ(app.err().find("cannot find its files"), std::string::npos) << "started where it belongs: " << app.err();
}

TEST(Brenmoor, SettingsScreenShowsAChangedSetting) {
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("brenmoor"));
    ASSERT_TRUE(app.waitForWindow()) << app.err();
    app.waitForGrab(mainMenuWithPlaySelected);
    app.tap("s");
    // The highlighted speed label identifies the screen and also shows that Return will act on the
    // speed row.
    auto settings = [](const Grab& g) { return share(g, kActiveFill, kSpeedLabel) > 0.2; };
    Grab before = app.waitForGrab(settings);
    saveShot(before, "brenmoor_settings");
    ASSERT_TRUE(settings(before));

    app.tap("Return");  // speed 2 -> 3
    // The wait compares with the earlier grab, so it needs no knowledge of how the digit looks.
    // More than 30 of the rectangle's 768 pixels must differ.
    Grab after = app.waitForGrab([&](const Grab& g) { return changedPixels(before, g, kSpeedValue) > 30; });
    EXPECT_GT(changedPixels(before, after, kSpeedValue), 30);
    EXPECT_LT(after.differenceFrom(before), 0.01) << "only the value icon changed";

    app.tap("Escape");
    app.waitForGrab(mainMenuWithPlaySelected);
    app.tap("q");
    EXPECT_EQ(app.waitExit(), 0) << app.err();
}

TEST(Brenmoor, WithoutADisplayOrAChosenDriverTheStartFails) {
    for (const bool emptyDriver : {false, true}) {  // an empty SDL_VIDEODRIVER counts as unset
        SCOPED_TRACE(emptyDriver ? "SDL_VIDEODRIVER empty" : "SDL_VIDEODRIVER unset");
        LaunchOptions o = gameLaunch("brenmoor");
        o.useDisplay = false;
        o.unsetEnv = {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        // The name is now in both unsetEnv and env, so this pass relies on env being applied after
        // the removal.
        if (emptyDriver) o.env["SDL_VIDEODRIVER"] = "";
        App app(nullptr, o);
        EXPECT_EQ(app.waitExit(Ms(20000)), 1) << "ran on without a window";
        EXPECT_NE(app.err().find("No se pudo iniciar SDL: "), std::string::npos) << app.err();
    }
}

// A driver the person chose is used as given, even where it cannot work.
TEST(Brenmoor, WithoutADisplayTheStartFails) {
    LaunchOptions o = gameLaunch("brenmoor");
    o.useDisplay = false;
    o.env["SDL_VIDEODRIVER"] = "x11";
    App app(nullptr, o);
    EXPECT_EQ(app.waitExit(), 1);
    // rfind with position 0 can match only at the very start, so nothing may be printed before
    // this message. The test above accepts it anywhere.
    EXPECT_EQ(app.err().rfind("No se pudo iniciar SDL: ", 0), 0u) << app.err();
}

TEST(Brenmoor, MissingTexturesAndDamagedModelsStillPlay) {
    TempTree tree("brenmoor");
    tree.remove("texturas");
    tree.corrupt("objects/arbolito.obj");
    tree.truncate("objects/rock.obj", 300);
    tree.remove("objects/rock.mtl");
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("brenmoor", tree.root()));
    ASSERT_TRUE(app.waitForWindow()) << app.err();
    // Untextured menu pictures show as white quads.
    EXPECT_TRUE(whiteLogo(app.waitForGrab(whiteLogo)));
    playThenQuit(app, whiteLogo, "brenmoor_course_untextured");
    EXPECT_NE(app.out().find("connot open the material file"), std::string::npos) << app.out();
    // Each missing picture is named once, also the stone loaded by three obstacles.
    for (const char* f : assets::kAllFiles) {
        const std::string file = f;
        if (file.find("/texturas/") == std::string::npos) continue;
        EXPECT_EQ(linesWith(app.err(), file + " does not exist").size(), 1u) << file << " in:\n" << app.err();
    }
    EXPECT_EQ(linesWith(app.err(), "rock.mtl does not exist").size(), 1u) << app.err();
}

TEST(Brenmoor, ImagesClaimingHugeSizesAreRefusedAndTheGamePlays) {
    TempTree tree("brenmoor");
    const std::string huge = pngClaiming(60000, 60000);
    // The file itself is tiny, so a refusal must come from the dimensions it claims and not from
    // its length.
    ASSERT_LT(huge.size(), 100u);
    tree.replace("texturas/tessel.png", huge);  // the runner's cube
    tree.replace("objects/bark.png", huge);     // named by a model's material file
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("brenmoor", tree.root()));
    ASSERT_TRUE(app.waitForWindow()) << app.err();
    EXPECT_TRUE(mainMenuWithPlaySelected(app.waitForGrab(mainMenuWithPlaySelected)));
    // The game has exited when this returns, so the error text read below is complete.
    EXPECT_GT(playThenQuit(app, mainMenuWithPlaySelected, "brenmoor_course_huge_images").distinctColours(), 20);
    for (const char* name : {"tessel.png", "bark.png"}) {
        const std::string err = app.err();
        size_t at = err.find(name);
        ASSERT_NE(at, std::string::npos) << name << " not named in: " << err;
        // If no newline comes before the name, rfind gives npos, and adding 1 wraps to 0, the
        // start of the text.
        size_t lineStart = err.rfind('\n', at) + 1, lineEnd = err.find('\n', at);
        const std::string line = err.substr(lineStart, lineEnd - lineStart);
        EXPECT_NE(line.find("60000 x 60000"), std::string::npos) << line;
        // Searching from the end of the line lets the name occur twice within one report but not
        // in a second one.
        EXPECT_EQ(err.find(name, lineEnd), std::string::npos) << name << " reported more than once: " << err;
    }
}

// Files far larger than any asset (4 GiB, sparse) are refused without being read, each named
// once with its size, and the game plays on as if they could not be opened.
TEST(Brenmoor, FilesTooLargeAreRefusedUnreadAndTheGamePlays) {
    TempTree tree("brenmoor");
    const std::string huge[] = {"objects/rock.obj", "objects/arbolito.mtl", "texturas/hbze.png", "texturas/zelk.jpg"};
    for (const std::string& f : huge) fs::resize_file(tree.root() + "/" + f, std::uintmax_t(4) << 30);
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("brenmoor", tree.root()));
    ASSERT_TRUE(app.waitForWindow(Ms(60000))) << app.err();
    auto menu = [](const Grab& g) { return whiteLogo(g) && mainMenuWithPlaySelected(g); };
    Grab first = app.waitForGrab(menu, Ms(60000));
    saveShot(first, "brenmoor_main_menu_huge_files");
    EXPECT_TRUE(menu(first)) << "a white logo over the textured buttons";
    EXPECT_GT(playThenQuit(app, menu, "brenmoor_course_huge_files").distinctColours(), 20);
    EXPECT_EQ(linesWith(app.out(), "Nor oepened").size(), 1u) << "the rock model: " << app.out();
    EXPECT_EQ(linesWith(app.out(), "connot open the material file").size(), 1u) << "the tree's: " << app.out();
    for (const std::string& f : huge) {
        const std::vector<std::string> lines = linesWith(app.err(), f);
        ASSERT_EQ(lines.size(), 1u) << f << " in: " << app.err();
        EXPECT_NE(lines[0].find("../" + f + " is 4294967296 bytes, more than "), std::string::npos) << lines[0];
    }
}

// Started from another directory, the game says where to run it from, once, and otherwise
// starts as it does without its files.
TEST(Brenmoor, FromTheWrongDirectoryItSaysWhereToRunIt) {
    // A writable array, because mkdtemp replaces the X's in place.
    char tmpl[] = "/tmp/brenmoor-elsewhere-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    // Symbolic links are resolved so that the path can be compared letter for letter with the one
    // the game prints.
    const std::string elsewhere = fs::canonical(tmpl).string();
    LaunchOptions o = gameLaunch("brenmoor");
    const std::string binDir = fs::canonical(o.executable).parent_path().string();
    // Made absolute because a relative path would no longer lead to the program from the new run
    // directory.
    o.executable = fs::canonical(o.executable).string();
    o.runDir = elsewhere;
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, o);
    ASSERT_TRUE(app.waitForWindow()) << app.err();
    Grab menu = app.waitForGrab(whiteLogo);
    saveShot(menu, "brenmoor_main_menu_wrong_directory");
    EXPECT_TRUE(whiteLogo(menu)) << "no images found";
    app.tap("q");
    EXPECT_EQ(app.waitExit(), 0) << app.err();
    fs::remove_all(elsewhere);

    const std::string line = "brenmoor: cannot find its files from " + elsewhere + ": run it from " + binDir +
                             ", as \"./hexabound play brenmoor\" or the installed command \"brenmoor\" does";
    // Comparing the whole list checks the exact wording and that the line appears once.
    EXPECT_EQ(linesWith(app.err(), "cannot find its files"), std::vector<std::string>{line}) << app.err();
    EXPECT_EQ(app.out(), "Nor oepened\nNor oepened\n") << "both models, as before";
}

// Started in its own directory with the first file it reads missing, it names that file.
TEST(Brenmoor, WithItsFirstFileMissingItNamesIt) {
    TempTree tree("brenmoor");
    tree.remove("objects/arbolito.obj");
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("brenmoor", tree.root()));
    ASSERT_TRUE(app.waitForWindow()) << app.err();
    app.waitForGrab(mainMenuWithPlaySelected);
    app.tap("q");
    EXPECT_EQ(app.waitExit(), 0) << app.err();
    const std::vector<std::string> lines = linesWith(app.err(), "arbolito.obj");
    ASSERT_EQ(lines.size(), 1u) << app.err();
    EXPECT_EQ(lines[0].rfind("brenmoor: ../objects/arbolito.obj is missing from ", 0), 0u) << lines[0];
}

// SIGTERM and SIGINT end the game at once with status 0, whichever screen it shows.
TEST(Brenmoor, SignalsEndItFromEveryScreen) {
    struct {
        const char* screen;
        std::vector<std::string> keys;
        int signal;
    } cases[] = {
        {"main menu", {}, SIGTERM},
        {"settings", {"s"}, SIGINT},
        {"play", {"Return"}, SIGINT},
        {"pause", {"Return", "p"}, SIGTERM},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.screen);
        Xvfb x;
        ASSERT_TRUE(x.ok());
        App app(&x, gameLaunch("brenmoor"));
        ASSERT_TRUE(app.waitForWindow()) << app.err();
        app.waitForGrab(mainMenuWithPlaySelected);
        for (const std::string& key : k.keys) app.tap(key);
        sleepFor(Ms(300));
        app.signal(k.signal);
        EXPECT_EQ(app.waitExit(Ms(10000)), 0) << app.err();
    }
}

namespace {

// The files of the play tree, relative to its root, whose names end with one of the endings.
std::vector<std::string> treeFiles(const std::vector<std::string>& endings) {
    std::vector<std::string> files;
    for (const char* f : assets::kAllFiles) {
        const std::string path = std::string(f).substr(3);  // the run directory is bin/: "../" is the root
        for (const std::string& e : endings)
            if (path.size() > e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0) files.push_back(path);
    }
    return files;
}

}  // namespace

// Every file of the tree damaged each way a copy goes wrong: named on standard error, once, and
// the game plays on. A model cut in half still reads as a model where the cut leaves faces whole,
// and a material file cut in half as one with fewer settings: half of those is no row.
TEST(Brenmoor, EveryDamagedFileIsNamedAndTheGamePlays) {
    if (!sanitizedBuild()) GTEST_SKIP() << "a minute of starts: run in the sanitized tree";
    const std::vector<std::string> pictures = treeFiles({".png", ".jpg"});
    const std::vector<std::string> models = treeFiles({".obj"}), materials = treeFiles({".mtl"});
    ASSERT_EQ(pictures.size() + models.size() + materials.size(), std::size(assets::kAllFiles));
    std::vector<DamageRow> rows;
    for (Damage d : {Damage::Pipe, Damage::Directory, Damage::Unreadable, Damage::Empty, Damage::Half,
                     Damage::RandomBytes, Damage::HugePicture})
        rows.push_back({pictures, d});
    for (Damage d :
         {Damage::Pipe, Damage::Directory, Damage::Unreadable, Damage::Empty, Damage::Half, Damage::RandomBytes})
        rows.push_back({models, d});
    for (Damage d : {Damage::Pipe, Damage::Directory, Damage::Unreadable, Damage::Empty, Damage::RandomBytes})
        rows.push_back({materials, d});
    checkDamage("brenmoor", rows);
}

// The still screens wait for events: after a while on the menu a key is answered at once, and
// the pause screen after a long wait is the one it was; the run then goes on.
TEST(Brenmoor, StillScreensAnswerAtOnceAndStayRight) {
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("brenmoor"));
    ASSERT_TRUE(app.waitForWindow()) << app.err();
    app.waitForGrab(mainMenuWithPlaySelected);
    sleepFor(Ms(1500));
    const auto pressed = std::chrono::steady_clock::now();
    app.tap("Down");
    auto settingsSelected = [](const Grab& g) { return share(g, kActiveFill, kSettingsButton) > 0.2; };
    EXPECT_TRUE(settingsSelected(app.waitForGrab(settingsSelected, Ms(5000))));
    EXPECT_LT(std::chrono::steady_clock::now() - pressed, Ms(2000)) << "the waiting menu answered late";
    app.tap("Up");
    app.waitForGrab(mainMenuWithPlaySelected);

    const Grab paused = playThenPause(app);
    sleepFor(Ms(3000));
    const Grab later = app.grab();
    EXPECT_TRUE(pausedText(later));
    EXPECT_EQ(later.differenceFrom(paused, 0), 0) << "the pause screen changed while it waited";

    // Another window over it, on its menu, and gone again: the pause screen is drawn anew.
    {
        App cover(&x, gameLaunch("brenmoor"));
        ASSERT_TRUE(cover.waitForWindow()) << cover.err();
        EXPECT_FALSE(pausedText(app.waitForGrab([&](const Grab& g) { return !pausedText(g); }))) << "covered";
    }
    const auto gone = std::chrono::steady_clock::now();
    const Grab uncovered = app.waitForGrab([&](const Grab& g) { return g.differenceFrom(paused, 0) == 0; });
    EXPECT_EQ(uncovered.differenceFrom(paused, 0), 0) << "not drawn again once uncovered";
    EXPECT_LT(std::chrono::steady_clock::now() - gone, Ms(2000));
    app.tap("p");
    EXPECT_FALSE(pausedText(app.waitForGrab([&](const Grab& g) { return !pausedText(g); }))) << "no resume";
    app.tap("Escape");
    app.waitForGrab(mainMenuWithPlaySelected);
    app.tap("Escape");
    EXPECT_EQ(app.waitExit(), 0) << app.err();
}

// On a screen that cannot show 640 x 480, full screen gets the screen's size (here given by the
// test, as a window manager gives it): the still pause screen is drawn again, scaled to the
// height and centred with black beside it; windowed again, it is as it was.
TEST(Brenmoor, FullScreenFillsAScreenOfAnotherSize) {
    Xvfb x(1920, 1080);
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("brenmoor"));
    ASSERT_TRUE(app.waitForWindow()) << app.err();
    app.waitForGrab(mainMenuWithPlaySelected);
    // The pointer turns the camera: held at one place of the window, wherever the system put the
    // window on the screen (SDL 2.30 centres it), so that windowed again the picture is the same.
    app.mouseMove(320, 240);
    const Grab windowed = playThenPause(app);
    ASSERT_TRUE(pausedText(windowed));

    app.tap("F11");
    app.resizeWindow(1920, 1080);
    // 1440 x 1080 of picture between two bars of 240; "PAUSE" at its place scaled by 2.25.
    auto filled = [](const Grab& g) {
        return g.width() == 1920 && g.height() == 1080 && g.shareNear(kSky, 30, 340, 0, 1240, 250) > 0.4 &&
               g.shareNear({0, 0, 0}, 4, 0, 0, 238, 1080) > 0.99 &&
               g.shareNear({0, 0, 0}, 4, 1682, 0, 238, 1080) > 0.99 &&
               g.shareNear(kPauseGreen, 40, 240 + 270 * 9 / 4, 180 * 9 / 4, 100 * 9 / 4, 40 * 9 / 4) > 0.03;
    };
    const Grab full = app.waitForGrab(filled, Ms(10000));
    saveShot(full, "brenmoor_fullscreen_paused");
    EXPECT_TRUE(filled(full)) << full.width() << " x " << full.height() << ", top "
                              << toString(full.mean(340, 0, 1240, 250)) << ", bars "
                              << toString(full.mean(0, 0, 238, 1080)) << " " << toString(full.mean(1682, 0, 238, 1080));

    app.tap("F11");
    app.resizeWindow(640, 480);
    app.mouseMove(320, 240);
    // The pointer's place in the window moved with it, and with it the camera: the texts and the
    // sky in the corner show the picture fills the window again.
    auto windowedAgain = [&](const Grab& g) {
        return g.width() == 640 && pausedText(g) && g.shareNear(kSky, 30, 0, 40, 100, 80) > 0.9 &&
               changedPixels(g, windowed, kPauseText, 0) == 0;
    };
    const Grab back = app.waitForGrab(windowedAgain);
    saveShot(back, "brenmoor_windowed_again");
    EXPECT_TRUE(windowedAgain(back));
    app.tap("q");
    app.waitForGrab(mainMenuWithPlaySelected);
    app.tap("q");
    EXPECT_EQ(app.waitExit(), 0) << app.err();
}
