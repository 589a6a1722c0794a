// dorveth started from its play tree as a person runs it, under a private X server.
#include <gtest/gtest.h>

#include "e2e.h"

using namespace e2e;

namespace {

const Rgb kSky{150, 181, 255};

bool showsRun(const Grab& g) { return !g.empty() && g.shareNear(kSky, 8) > 0.25; }

// The pause panel dims the view and lays a dark settings strip along the bottom.
bool showsPausePanel(const Grab& g) {
    return !g.empty() && g.shareNear(kSky, 8) < 0.05 && g.mean(0, 400, 640, 70).b < 90 &&
           g.mean(0, 400, 640, 70).r < 60;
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
    ASSERT_TRUE(showsPausePanel(paused)) << "strip " << toString(paused.mean(0, 400, 640, 70));
    sleepFor(Ms(800));
    Grab a = app.grab();
    sleepFor(Ms(1200));
    Grab b = app.grab();
    EXPECT_LT(b.differenceFrom(a), 0.002) << "the world moves while paused";

    app.tap("Escape");
    EXPECT_EQ(app.waitExit(Ms(20000)), 0) << app.err();
}

TEST(Dorveth, WithoutADisplaySdlFailsToStart) {
    LaunchOptions o = gameLaunch("dorveth");
    o.useDisplay = false;
    o.env["SDL_VIDEODRIVER"] = "x11";
    App app(nullptr, o);
    EXPECT_EQ(app.waitExit(Ms(20000)), 1);
    const std::string err = app.err();
    const std::string prefix = "No se pudo iniciar SDL: ";
    ASSERT_EQ(err.rfind(prefix, 0), 0u) << err;
    EXPECT_GT(err.size(), prefix.size() + 1) << "no error text: " << err;
    EXPECT_EQ(err.back(), '\n');
}

TEST(Dorveth, MissingAndDamagedFilesStillPlay) {
    TempTree tree("dorveth");
    tree.remove("assets/player.obj");
    tree.corrupt("assets/spike.obj");
    tree.truncate("assets/platform.obj", 40);
    tree.corrupt("assets/UI/pausa.png");
    tree.truncate("assets/stone.jpg", 100);
    tree.remove("assets/bgtrack.ogg");
    Xvfb x;
    ASSERT_TRUE(x.ok());
    App app(&x, gameLaunch("dorveth", tree.root()));
    ASSERT_TRUE(app.waitForWindow(Ms(30000))) << app.err();
    sleepFor(Ms(500));
    app.tap("Return");
    Grab run = app.waitForGrab(showsRun, Ms(30000));
    ASSERT_TRUE(showsRun(run)) << app.err();
    app.tap("p");  // draws the damaged panel image
    sleepFor(Ms(1000));
    ASSERT_TRUE(app.running()) << app.err();
    app.tap("Escape");
    EXPECT_EQ(app.waitExit(Ms(20000)), 0) << app.err();
    EXPECT_NE(app.err().find("player.obj"), std::string::npos) << app.err();
    EXPECT_NE(app.err().find("pausa.png"), std::string::npos) << app.err();
}
