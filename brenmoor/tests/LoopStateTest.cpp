#include <gtest/gtest.h>

#include "Course.h"
#include "LoopState.h"
#include "MainMenu.h"
#include "Runner.h"
#include "SettingsMenu.h"
#include "TestSupport.h"

namespace {

struct Game {
    Course course{noTextures()};
    Runner runner{noTextures()};
    MainMenu mainMenu{noTextures()};
    SettingsMenu settingsMenu{noTextures()};
    LoopState s;
};

}  // namespace

TEST(LoopState, EachHitCostsALifeUntilNoneIsLeft) {
    struct {
        int livesBefore, livesAfter;
        bool gameOver;
    } cases[] = {{kLives, kLives - 1, false}, {2, 1, false}, {1, 0, false}, {0, kLives, true}};
    for (const auto& k : cases) {
        Game g;
        g.runner.x = 8.9f;  // in front of the first spike
        g.runner.y = 0;
        g.runner.vy = -0.2f;
        g.runner.lives = k.livesBefore;
        EXPECT_FALSE(collide(g.s, g.runner, g.course));
        EXPECT_EQ(g.runner.x, 0);
        EXPECT_EQ(g.runner.y, 0);
        EXPECT_EQ(g.runner.vy, -0.2f) << "vertical speed is left alone";
        EXPECT_EQ(g.runner.lives, k.livesAfter) << "with " << k.livesBefore << " lives";
        EXPECT_EQ(g.s.gameOver, k.gameOver) << "with " << k.livesBefore << " lives";
    }
}

TEST(LoopState, HitWithNoLivesLeftEndsTheGameAndResetsLives) {
    Game g;
    g.s.timer.shownSeconds = 42;
    g.runner.x = 8.9f;
    g.runner.lives = 0;
    collide(g.s, g.runner, g.course);
    EXPECT_TRUE(g.s.gameOver);
    EXPECT_EQ(g.runner.lives, 5);
    EXPECT_EQ(g.s.timer.frozen, 42);

    // The run stays frozen; Space only clears game over.
    stepRunner(g.s, g.runner, g.course, 0.1f);
    EXPECT_EQ(g.runner.x, 0);
    g.runner.vy = 0;
    playingKeyDown(g.s, g.runner, g.course, Key::Space);
    EXPECT_FALSE(g.s.gameOver);
    EXPECT_EQ(g.runner.vy, 0) << "no jump on the restarting press";
    EXPECT_EQ(g.runner.lives, kLives);
}

TEST(LoopState, PassingTheGoalWinsAndSpaceRestarts) {
    Game g;
    g.runner.x = 131.9f;
    EXPECT_FALSE(collide(g.s, g.runner, g.course));
    EXPECT_FALSE(g.s.won);
    g.runner.x = 132.05f;
    g.runner.y = 0;
    EXPECT_TRUE(collide(g.s, g.runner, g.course)) << "win texts this frame";
    EXPECT_TRUE(g.s.won);
    EXPECT_EQ(g.runner.lives, kLives);
    float x = g.runner.x;
    stepRunner(g.s, g.runner, g.course, 0.1f);
    EXPECT_EQ(g.runner.x, x) << "frozen once won";

    playingKeyDown(g.s, g.runner, g.course, Key::Space);
    EXPECT_FALSE(g.s.won);
    EXPECT_EQ(g.runner.x, 0);
    EXPECT_EQ(g.runner.y, 0);
}

TEST(LoopState, JumpOnlyFromTheGroundAndStoredWhilePaused) {
    Game g;
    g.runner.update(0.02f, RunConditions{}, g.course);
    g.runner.y = 0.5f;  // in the air
    float vy = g.runner.vy;
    playingKeyDown(g.s, g.runner, g.course, Key::W);
    EXPECT_EQ(g.runner.vy, vy);

    g.runner.y = 0;
    g.s.paused = true;
    playingKeyDown(g.s, g.runner, g.course, Key::Up);
    EXPECT_FLOAT_EQ(g.runner.vy, vy + kJumpSpeed);
    stepRunner(g.s, g.runner, g.course, 0.02f);
    EXPECT_EQ(g.runner.y, 0) << "still frozen";
    playingKeyUp(g.s, Key::P);
    EXPECT_FALSE(g.s.paused);
    stepRunner(g.s, g.runner, g.course, 0.02f);
    EXPECT_GT(g.runner.y, 0) << "leaves the ground when the run moves again";
}

// w and Up jump whatever the run's state; Space jumps only while neither over nor won.
TEST(LoopState, JumpKeysInEveryState) {
    const char* states[] = {"running", "paused", "game over", "won"};
    for (Key k : {Key::Space, Key::W, Key::Up}) {
        for (int state = 0; state < 4; ++state) {
            Game g;
            g.runner.update(0.02f, RunConditions{}, g.course);
            const float vy = g.runner.vy;
            g.s.paused = state == 1;
            g.s.gameOver = state == 2;
            g.s.won = state == 3;
            playingKeyDown(g.s, g.runner, g.course, k);
            const bool jumps = k != Key::Space || state < 2;
            EXPECT_FLOAT_EQ(g.runner.vy, jumps ? vy + kJumpSpeed : vy) << states[state] << ", key " << int(k);
        }
    }
}

TEST(LoopState, MainMenuKeyTable) {
    using R = MainMenuRow;
    struct {
        R selection;
        Key key;
        Screen screen;
        bool quit;
        R selectionAfter;
    } cases[] = {
        {R::Play, Key::Return, Screen::Playing, false, R::Play},
        {R::Settings, Key::Return, Screen::Settings, false, R::Settings},
        {R::Quit, Key::Return, Screen::MainMenu, true, R::Quit},
        {R::Settings, Key::S, Screen::Settings, false, R::Settings},
        {R::Play, Key::Escape, Screen::MainMenu, true, R::Play},
        {R::Settings, Key::Q, Screen::MainMenu, true, R::Settings},
        {R::Play, Key::Down, Screen::MainMenu, false, R::Settings},
        {R::Settings, Key::Down, Screen::MainMenu, false, R::Quit},
        {R::Quit, Key::Down, Screen::MainMenu, false, R::Play},
        {R::Play, Key::Up, Screen::MainMenu, false, R::Quit},
        {R::Settings, Key::Up, Screen::MainMenu, false, R::Play},
        {R::Quit, Key::Up, Screen::MainMenu, false, R::Settings},
        {R::Play, Key::P, Screen::MainMenu, false, R::Play},
        {R::Quit, Key::Space, Screen::MainMenu, false, R::Quit},
    };
    for (const auto& k : cases) {
        Game g;
        g.mainMenu.selection = k.selection;
        mainMenuKeyUp(g.s, g.mainMenu, k.key);
        const std::string row = "key " + std::to_string(int(k.key)) + " on row " + std::to_string(int(k.selection));
        EXPECT_EQ(g.s.screen, k.screen) << row;
        EXPECT_EQ(g.s.quit, k.quit) << row;
        EXPECT_EQ(g.mainMenu.selection, k.selectionAfter) << row;
        EXPECT_FALSE(g.s.paused) << row;
        EXPECT_EQ(describe(g.s.settings), describe(Settings{})) << row;
    }
}

TEST(LoopState, SettingsKeyTable) {
    // Up and Down walk every row and wrap at both ends.
    for (int row = 0; row < SettingsMenu::rows; ++row) {
        Game g;
        g.s.screen = Screen::Settings;
        g.settingsMenu.selection = SettingsRow(row);
        settingsKeyUp(g.s, g.settingsMenu, Key::Down);
        EXPECT_EQ(int(g.settingsMenu.selection), (row + 1) % SettingsMenu::rows) << row;
        g.settingsMenu.selection = SettingsRow(row);
        settingsKeyUp(g.s, g.settingsMenu, Key::Up);
        EXPECT_EQ(int(g.settingsMenu.selection), (row + SettingsMenu::rows - 1) % SettingsMenu::rows) << row;
        EXPECT_EQ(g.s.screen, Screen::Settings) << row;
    }
    struct {
        SettingsRow selection;
        Key key;
        Screen screen;
        Speed speed;
    } cases[] = {
        {SettingsRow::Speed, Key::Return, Screen::Settings, Speed::Fast},
        {SettingsRow::Back, Key::Return, Screen::MainMenu, Speed::Normal},
        {SettingsRow::Speed, Key::S, Screen::Playing, Speed::Normal},
        {SettingsRow::Lighting, Key::Escape, Screen::MainMenu, Speed::Normal},
        {SettingsRow::Back, Key::Q, Screen::MainMenu, Speed::Normal},
        {SettingsRow::Speed, Key::P, Screen::Settings, Speed::Normal},
        {SettingsRow::Speed, Key::T, Screen::Settings, Speed::Normal},
    };
    for (const auto& k : cases) {
        Game g;
        g.s.screen = Screen::Settings;
        g.s.paused = true;
        g.settingsMenu.selection = k.selection;
        settingsKeyUp(g.s, g.settingsMenu, k.key);
        const std::string row = "key " + std::to_string(int(k.key)) + " on row " + std::to_string(int(k.selection));
        EXPECT_EQ(g.s.screen, k.screen) << row;
        EXPECT_EQ(g.s.settings.speed, k.speed) << row;
        EXPECT_EQ(g.settingsMenu.selection, k.selection) << row;
        EXPECT_TRUE(g.s.paused) << "the settings keys leave pause alone: " << row;
        EXPECT_FALSE(g.s.quit) << row;
        if (k.key != Key::Return) {
            EXPECT_EQ(describe(g.s.settings), describe(Settings{})) << row;
        }
    }
}

// Each toggle acts on every key-down, in every state of the run.
TEST(LoopState, PlayingToggleKeysActInEveryState) {
    auto with = [](auto change) {
        Settings s;
        change(s);
        return describe(s);
    };
    const struct {
        Key key;
        std::string once, twice;
    } toggles[] = {
        {Key::T, with([](Settings& s) { s.textures = false; }), describe(Settings{})},
        {Key::Y, with([](Settings& s) { s.wireframe = true; }), describe(Settings{})},
        {Key::U, with([](Settings& s) { s.speed = Speed::Fast; }), with([](Settings& s) { s.speed = Speed::Slow; })},
        {Key::L, with([](Settings& s) { s.lighting = false; }), describe(Settings{})},
        {Key::C, with([](Settings& s) { s.lightColour = LightColour::Cyan; }),
         with([](Settings& s) { s.lightColour = LightColour::Yellow; })},
        {Key::X, with([](Settings& s) { s.lightDirection = LightDirection::B; }), describe(Settings{})},
        {Key::N, with([](Settings& s) { s.smooth = false; }), describe(Settings{})},
    };
    const char* states[] = {"running", "paused", "game over", "won"};
    for (int state = 0; state < 4; ++state) {
        for (const auto& t : toggles) {
            Game g;
            g.s.paused = state == 1;
            g.s.gameOver = state == 2;
            g.s.won = state == 3;
            playingKeyDown(g.s, g.runner, g.course, t.key);
            EXPECT_EQ(describe(g.s.settings), t.once) << states[state] << ", key " << int(t.key);
            playingKeyDown(g.s, g.runner, g.course, t.key);
            EXPECT_EQ(describe(g.s.settings), t.twice) << states[state] << ", key " << int(t.key);
            EXPECT_EQ(g.s.paused, state == 1);
            EXPECT_EQ(g.s.gameOver, state == 2);
            EXPECT_EQ(g.s.won, state == 3);
            EXPECT_EQ(g.s.screen, Screen::MainMenu) << "no toggle changes the screen";
        }
    }
    Game g;
    for (Key k : {Key::C, Key::C, Key::C}) playingKeyDown(g.s, g.runner, g.course, k);
    EXPECT_EQ(g.s.settings.lightColour, LightColour::White) << "three presses of c cycle back";
}

// Keys that act on release do nothing when pressed, and the reverse.
TEST(LoopState, PlayingKeysActOnlyOnTheirOwnEdge) {
    for (Key k : {Key::Escape, Key::Q, Key::S, Key::P, Key::Return, Key::Down, Key::Other}) {
        Game g;
        g.s.screen = Screen::Playing;
        playingKeyDown(g.s, g.runner, g.course, k);
        EXPECT_EQ(g.s.screen, Screen::Playing) << int(k);
        EXPECT_FALSE(g.s.paused) << int(k);
        EXPECT_FALSE(g.s.quit) << int(k);
    }
    for (Key k : {Key::Space, Key::W, Key::Up, Key::V, Key::T, Key::Y, Key::U, Key::L, Key::C, Key::X, Key::N,
                  Key::Return, Key::Other}) {
        Game g;
        g.s.screen = Screen::Playing;
        g.runner.update(0.02f, RunConditions{}, g.course);
        const float vy = g.runner.vy;
        playingKeyUp(g.s, k);
        EXPECT_EQ(g.s.screen, Screen::Playing) << int(k);
        EXPECT_FALSE(g.s.paused) << int(k);
        EXPECT_EQ(g.runner.vy, vy) << int(k);
        EXPECT_EQ(describe(g.s.settings), describe(Settings{})) << int(k);
        EXPECT_EQ(g.s.cameraMode, CameraMode::Follow) << int(k);
    }
}

TEST(LoopState, PlayingKeyUpTable) {
    struct {
        Key key;
        bool pausedBefore;
        Screen screen;
        bool paused;
    } cases[] = {
        {Key::Escape, false, Screen::MainMenu, true}, {Key::Escape, true, Screen::MainMenu, true},
        {Key::Q, false, Screen::MainMenu, true},      {Key::Q, true, Screen::MainMenu, true},
        {Key::S, false, Screen::Settings, true},      {Key::S, true, Screen::Settings, true},
        {Key::P, false, Screen::Playing, true},       {Key::P, true, Screen::Playing, false},
    };
    for (const auto& k : cases) {
        Game g;
        g.s.screen = Screen::Playing;
        g.s.paused = k.pausedBefore;
        playingKeyUp(g.s, k.key);
        EXPECT_EQ(g.s.screen, k.screen) << int(k.key) << " paused " << k.pausedBefore;
        EXPECT_EQ(g.s.paused, k.paused) << int(k.key) << " paused " << k.pausedBefore;
        EXPECT_FALSE(g.s.quit);
    }
}

// Escape and p released in one frame's events leave play unpaused: coming back must not
// take the time spent in the menus as one step of the run.
TEST(LoopState, EveryEntryIntoPlayStepsFromItsOwnTick) {
    struct {
        Key leave;
        void (*comeBack)(Game&);
        const char* how;
    } routes[] = {
        {Key::Escape, [](Game& g) { mainMenuKeyUp(g.s, g.mainMenu, Key::Return); }, "main menu"},
        {Key::S, [](Game& g) { settingsKeyUp(g.s, g.settingsMenu, Key::S); }, "settings"},
    };
    for (const auto& r : routes) {
        Game g;
        mainMenuKeyUp(g.s, g.mainMenu, Key::Return);
        EXPECT_EQ(advanceStepClock(g.s, 3000), 0) << "the first playing frame measures from itself";
        EXPECT_FLOAT_EQ(advanceStepClock(g.s, 3000 + 20), 20 / kTimeUnitMs);
        playingKeyUp(g.s, r.leave);
        playingKeyUp(g.s, Key::P);
        ASSERT_FALSE(g.s.paused) << r.how;
        r.comeBack(g);
        ASSERT_EQ(g.s.screen, Screen::Playing) << r.how;
        const float dt = advanceStepClock(g.s, 3020 + 20000);  // twenty seconds in the menus
        EXPECT_EQ(dt, 0) << r.how;
        EXPECT_FALSE(collide(g.s, g.runner, g.course));
        stepRunner(g.s, g.runner, g.course, dt);
        EXPECT_LT(g.runner.x, 1) << r.how;
        EXPECT_EQ(g.runner.lives, kLives) << r.how;
        EXPECT_FLOAT_EQ(advanceStepClock(g.s, 23020 + 16), 16 / kTimeUnitMs) << r.how;
    }
}

TEST(LoopState, LeavingPlayPausesAndPTogglesPause) {
    Game g;
    g.s.screen = Screen::Playing;
    playingKeyUp(g.s, Key::Escape);
    EXPECT_EQ(g.s.screen, Screen::MainMenu);
    EXPECT_TRUE(g.s.paused);
    mainMenuKeyUp(g.s, g.mainMenu, Key::Return);  // play again: still paused
    EXPECT_EQ(g.s.screen, Screen::Playing);
    EXPECT_TRUE(g.s.paused);
    playingKeyUp(g.s, Key::P);
    EXPECT_FALSE(g.s.paused);
    playingKeyUp(g.s, Key::S);
    EXPECT_EQ(g.s.screen, Screen::Settings);
    EXPECT_TRUE(g.s.paused);
}

TEST(LoopState, CameraModesAndMouseLook) {
    Game g;
    g.runner.x = 10;
    CameraPlacement c = cameraFor(g.s, g.runner);
    EXPECT_FLOAT_EQ(c.eye.x, 7);
    EXPECT_FLOAT_EQ(c.eye.y, 5);
    EXPECT_FLOAT_EQ(c.eye.z, 10);
    EXPECT_FLOAT_EQ(c.centre.x, 13);
    EXPECT_FLOAT_EQ(c.centre.y, 2);
    EXPECT_FLOAT_EQ(c.centre.z, 0.5f);
    mouseMoved(g.s, 370, 190);
    c = cameraFor(g.s, g.runner);
    EXPECT_FLOAT_EQ(c.eye.x, 8);
    EXPECT_FLOAT_EQ(c.eye.y, 4);

    playingKeyDown(g.s, g.runner, g.course, Key::V);
    c = cameraFor(g.s, g.runner);
    EXPECT_FLOAT_EQ(c.eye.x, 12.6f);
    EXPECT_FLOAT_EQ(c.eye.y, 2.6f);
    EXPECT_FLOAT_EQ(c.eye.z, 10);
    mouseMoved(g.s, 100, 100);  // ignored without mouse look
    EXPECT_EQ(g.s.mouseX, 600);

    playingKeyDown(g.s, g.runner, g.course, Key::V);
    c = cameraFor(g.s, g.runner);
    EXPECT_FLOAT_EQ(c.eye.x, 10 - 5.9f);
    EXPECT_FLOAT_EQ(c.eye.y, 5.5f);
    EXPECT_FLOAT_EQ(c.eye.z, 0.5f);

    for (const CameraPlacement& p : {cameraFor(g.s, g.runner), c}) {
        EXPECT_FLOAT_EQ(p.centre.x, 13);
        EXPECT_FLOAT_EQ(p.centre.y, 2);
        EXPECT_FLOAT_EQ(p.centre.z, 0.5f);
        EXPECT_EQ(p.up.x, 0);
        EXPECT_EQ(p.up.y, 1);
        EXPECT_EQ(p.up.z, 0);
    }

    playingKeyDown(g.s, g.runner, g.course, Key::V);
    EXPECT_EQ(g.s.cameraMode, CameraMode::Follow);
    EXPECT_TRUE(g.s.mouseLook);
    EXPECT_EQ(g.s.mouseX, 0) << "mode 2's mouse values stay until the mouse moves";
    EXPECT_EQ(g.s.mouseY, 0);

    g.s.gameOver = true;
    playingKeyDown(g.s, g.runner, g.course, Key::V);
    EXPECT_EQ(g.s.cameraMode, CameraMode::Follow) << "v does nothing during game over";
}

TEST(LoopState, ClearColourAndLights) {
    LoopState s;
    Rgba sky = clearColourFor(s);
    EXPECT_FLOAT_EQ(sky.r, 0.4f);
    EXPECT_FLOAT_EQ(sky.g, 0.6f);
    EXPECT_FLOAT_EQ(sky.b, 0.85f);
    s.settings.wireframe = true;
    s.settings.textures = false;
    EXPECT_EQ(clearColourFor(s).b, 0);
    s.gameOver = true;
    EXPECT_FLOAT_EQ(clearColourFor(s).r, 0.3f);

    LightSetup red = lightsFor(s);
    s.settings.lightDirection = LightDirection::B;
    s.settings.lightColour = LightColour::Yellow;
    EXPECT_EQ(lightsFor(s).position[0], 0) << "game over keeps position A";
    EXPECT_EQ(red.diffuse[0], 1);
    EXPECT_EQ(red.diffuse[1], 0);
    s.gameOver = false;
    LightSetup l = lightsFor(s);
    EXPECT_EQ(l.position[0], 60);
    EXPECT_EQ(l.position[3], 0.5f);
    EXPECT_EQ(l.diffuse[0], 1);
    EXPECT_EQ(l.diffuse[1], 1);
    EXPECT_EQ(l.diffuse[2], 0);
}

TEST(LoopState, ClearColourTableWhole) {
    struct {
        bool gameOver, wireframe, textures;
        Rgba colour;
    } cases[] = {
        {false, false, true, {0.4f, 0.6f, 0.85f, 0}},  {false, true, true, {0.4f, 0.6f, 0.85f, 0}},
        {false, false, false, {0.4f, 0.6f, 0.85f, 0}}, {false, true, false, {0, 0, 0, 0}},
        {true, false, true, {0.3f, 0, 0, 0}},          {true, true, true, {0.3f, 0, 0, 0}},
        {true, false, false, {0.3f, 0, 0, 0}},         {true, true, false, {0.3f, 0, 0, 0}},
    };
    for (const auto& k : cases) {
        LoopState s;
        s.gameOver = k.gameOver;
        s.settings.wireframe = k.wireframe;
        s.settings.textures = k.textures;
        const Rgba c = clearColourFor(s);
        SCOPED_TRACE(std::string(k.gameOver ? "over" : "on") + (k.wireframe ? " wireframe" : "") +
                     (k.textures ? " textures" : ""));
        EXPECT_FLOAT_EQ(c.r, k.colour.r);
        EXPECT_FLOAT_EQ(c.g, k.colour.g);
        EXPECT_FLOAT_EQ(c.b, k.colour.b);
        EXPECT_FLOAT_EQ(c.a, k.colour.a);
    }
}

TEST(LoopState, LightTableWhole) {
    const std::vector<float> a{0, 8, 5, 0.5f}, b{60, 5, 3, 0.5f};
    const std::vector<float> white{1, 1, 1, 1}, cyan{0, 1, 1, 1}, yellow{1, 1, 0, 1}, red{1, 0, 0, 1};
    const std::vector<float>* byColour[] = {&white, &cyan, &yellow};
    for (bool over : {false, true}) {
        for (LightDirection d : {LightDirection::A, LightDirection::B}) {
            for (LightColour c : {LightColour::White, LightColour::Cyan, LightColour::Yellow}) {
                LoopState s;
                s.gameOver = over;
                s.settings.lightDirection = d;
                s.settings.lightColour = c;
                const LightSetup l = lightsFor(s);
                SCOPED_TRACE((over ? "over, direction " : "direction ") + std::to_string(int(d)) + ", colour " +
                             std::to_string(int(c)));
                EXPECT_EQ(std::vector<float>(l.position, l.position + 4), over || d == LightDirection::A ? a : b);
                EXPECT_EQ(std::vector<float>(l.diffuse, l.diffuse + 4), over ? red : *byColour[int(c)]);
            }
        }
    }
}

TEST(LoopState, StepTimeIsMillisecondsOver500AcrossTheWrap) {
    EXPECT_FLOAT_EQ(stepTime(1000, 1250), 0.5f);
    EXPECT_FLOAT_EQ(stepTime(0xFFFFFF00u, 0x100u), 512.0f / 500);
}
