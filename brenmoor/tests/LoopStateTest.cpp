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

TEST(LoopState, HitCostsALifeAndPutsTheRunnerBack) {
    Game g;
    g.runner.x = 8.9f;  // in front of the first spike
    g.runner.vy = -0.2f;
    g.runner.lives = 3;
    EXPECT_FALSE(collide(g.s, g.runner, g.course));
    EXPECT_EQ(g.runner.x, 0);
    EXPECT_EQ(g.runner.y, 0);
    EXPECT_EQ(g.runner.vy, -0.2f) << "vertical speed is left alone";
    EXPECT_EQ(g.runner.lives, 2);
    EXPECT_FALSE(g.s.gameOver);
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
    EXPECT_EQ(g.runner.lives, 5);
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
    EXPECT_EQ(g.runner.lives, 5);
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
    EXPECT_FLOAT_EQ(g.runner.vy, vy + 7);
    stepRunner(g.s, g.runner, g.course, 0.02f);
    EXPECT_EQ(g.runner.y, 0) << "still frozen";
    playingKeyUp(g.s, Key::P);
    EXPECT_FALSE(g.s.paused);
    stepRunner(g.s, g.runner, g.course, 0.02f);
    EXPECT_GT(g.runner.y, 0) << "leaves the ground when the run moves again";
}

TEST(LoopState, MainMenuKeys) {
    Game g;
    mainMenuKeyUp(g.s, g.mainMenu, Key::Up);
    EXPECT_EQ(g.mainMenu.selection, MainMenuRow::Quit);
    mainMenuKeyUp(g.s, g.mainMenu, Key::Down);
    EXPECT_EQ(g.mainMenu.selection, MainMenuRow::Play);
    mainMenuKeyUp(g.s, g.mainMenu, Key::Down);
    EXPECT_EQ(g.mainMenu.selection, MainMenuRow::Settings);
    mainMenuKeyUp(g.s, g.mainMenu, Key::Return);
    EXPECT_EQ(g.s.screen, Screen::Settings);

    struct {
        MainMenuRow selection;
        Key key;
        Screen screen;
        bool quit;
    } cases[] = {
        {MainMenuRow::Play, Key::Return, Screen::Playing, false},
        {MainMenuRow::Quit, Key::Return, Screen::MainMenu, true},
        {MainMenuRow::Play, Key::S, Screen::Settings, false},
        {MainMenuRow::Play, Key::Escape, Screen::MainMenu, true},
        {MainMenuRow::Play, Key::Q, Screen::MainMenu, true},
        {MainMenuRow::Play, Key::P, Screen::MainMenu, false},
    };
    for (const auto& k : cases) {
        Game h;
        h.mainMenu.selection = k.selection;
        mainMenuKeyUp(h.s, h.mainMenu, k.key);
        EXPECT_EQ(h.s.screen, k.screen);
        EXPECT_EQ(h.s.quit, k.quit);
        EXPECT_FALSE(h.s.paused);
    }
}

TEST(LoopState, SettingsKeys) {
    Game g;
    g.s.screen = Screen::Settings;
    settingsKeyUp(g.s, g.settingsMenu, Key::Up);
    EXPECT_EQ(g.settingsMenu.selection, SettingsRow::Back);
    settingsKeyUp(g.s, g.settingsMenu, Key::Down);
    EXPECT_EQ(g.settingsMenu.selection, SettingsRow::Speed);
    settingsKeyUp(g.s, g.settingsMenu, Key::Return);
    EXPECT_EQ(g.s.settings.speed, Speed::Fast);
    g.settingsMenu.selection = SettingsRow::Back;
    settingsKeyUp(g.s, g.settingsMenu, Key::Return);
    EXPECT_EQ(g.s.screen, Screen::MainMenu);

    g.s.screen = Screen::Settings;
    settingsKeyUp(g.s, g.settingsMenu, Key::S);
    EXPECT_EQ(g.s.screen, Screen::Playing);
    EXPECT_FALSE(g.s.paused);
    g.s.screen = Screen::Settings;
    settingsKeyUp(g.s, g.settingsMenu, Key::Q);
    EXPECT_EQ(g.s.screen, Screen::MainMenu);
    EXPECT_FALSE(g.s.quit);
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

TEST(LoopState, ToggleKeysDuringPlay) {
    Game g;
    for (Key k : {Key::T, Key::Y, Key::L, Key::N, Key::X, Key::U, Key::C}) playingKeyDown(g.s, g.runner, g.course, k);
    EXPECT_FALSE(g.s.settings.textures);
    EXPECT_TRUE(g.s.settings.wireframe);
    EXPECT_FALSE(g.s.settings.lighting);
    EXPECT_FALSE(g.s.settings.smooth);
    EXPECT_EQ(g.s.settings.lightDirection, LightDirection::B);
    EXPECT_EQ(g.s.settings.speed, Speed::Fast);
    EXPECT_EQ(g.s.settings.lightColour, LightColour::Cyan);
    playingKeyDown(g.s, g.runner, g.course, Key::U);
    playingKeyDown(g.s, g.runner, g.course, Key::C);
    playingKeyDown(g.s, g.runner, g.course, Key::C);
    playingKeyDown(g.s, g.runner, g.course, Key::X);
    EXPECT_EQ(g.s.settings.speed, Speed::Slow);
    EXPECT_EQ(g.s.settings.lightColour, LightColour::White);
    EXPECT_EQ(g.s.settings.lightDirection, LightDirection::A);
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

TEST(LoopState, StepTimeIsMillisecondsOver500AcrossTheWrap) {
    EXPECT_FLOAT_EQ(stepTime(1000, 1250), 0.5f);
    EXPECT_FLOAT_EQ(stepTime(0xFFFFFF00u, 0x100u), 512.0f / 500);
}
