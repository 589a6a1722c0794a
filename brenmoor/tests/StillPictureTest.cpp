#include <gtest/gtest.h>

#include "Course.h"
#include "LoopState.h"
#include "MainMenu.h"
#include "Runner.h"
#include "SettingsMenu.h"
#include "StillPicture.h"
#include "TestSupport.h"
#include "WindowFit.h"

namespace {

struct Game : GameFixture {
    Rgba clear{0, 0, 0, 1};
    uint32_t tick = 10000;

    // One pass of the loop as main runs it, keys given at its end; true when the loop may then
    // wait for an event.
    bool pass(void (*keys)(Game&) = nullptr) {
        const Picture drawn = pictureOf(s, mainMenu, settingsMenu, runner, clear);
        clear = clearColourLeftBy(s);
        if (s.screen == Screen::Playing) {
            tick += 16;
            const float dt = advanceStepClock(s, tick);
            collide(s, runner, course);
            stepRunner(s, runner, course, dt);
            stepTimer(s, static_cast<int>(tick / 1000));
        }
        if (keys) keys(*this);
        return stillAfter(drawn, pictureOf(s, mainMenu, settingsMenu, runner, clear), s);
    }
};

}  // namespace

// A screen waits once a pass has drawn what the next would draw: the pass that takes a key is
// followed by one that draws its change, and a frame whose clear colour another screen left by
// one more.
TEST(StillPicture, AScreenWaitsOnceTwoPassesWouldDrawTheSame) {
    Game g;
    EXPECT_FALSE(g.pass()) << "the first menu pass clears with the start-up colour";
    EXPECT_TRUE(g.pass());
    EXPECT_FALSE(g.pass([](Game& h) { mainMenuKeyUp(h.s, h.mainMenu, Key::Down); })) << "the selection moved";
    EXPECT_TRUE(g.pass()) << "the moved selection drawn";
    EXPECT_FALSE(g.pass([](Game& h) { mainMenuKeyUp(h.s, h.mainMenu, Key::S); })) << "to the settings";
    EXPECT_TRUE(g.pass()) << "the settings drawn";
    EXPECT_FALSE(g.pass([](Game& h) { settingsKeyUp(h.s, h.settingsMenu, Key::Return); })) << "a setting changed";
    EXPECT_TRUE(g.pass());
    EXPECT_TRUE(g.pass([](Game& h) { settingsKeyUp(h.s, h.settingsMenu, Key::T); })) << "a key that does nothing";

    // Into play, paused: the first frame clears with the menus' black and leaves the sky.
    g.pass([](Game& h) {
        settingsKeyUp(h.s, h.settingsMenu, Key::Escape);
        h.s.paused = true;
        h.mainMenu.selection = MainMenuRow::Play;
        mainMenuKeyUp(h.s, h.mainMenu, Key::Return);
    });
    EXPECT_FALSE(g.pass()) << "cleared black";
    EXPECT_TRUE(g.pass()) << "paused, cleared with the sky";
    EXPECT_FALSE(g.pass([](Game& h) { playingKeyDown(h.s, h.runner, h.course, Key::T); })) << "textures off";
    EXPECT_TRUE(g.pass());
    // Wireframe without textures clears black: one frame more.
    EXPECT_FALSE(g.pass([](Game& h) { playingKeyDown(h.s, h.runner, h.course, Key::Y); }));
    EXPECT_FALSE(g.pass()) << "lines, cleared with the sky";
    EXPECT_TRUE(g.pass()) << "lines, cleared black";

    // Running, nothing is still; paused again, it is.
    g.pass([](Game& h) { playingKeyUp(h.s, Key::P); });
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(g.pass()) << i;
    EXPECT_FALSE(g.pass([](Game& h) { playingKeyUp(h.s, Key::P); }));
    EXPECT_TRUE(g.pass());
}

TEST(StillPicture, PlayIsHeldWhenNothingMovesAndTheTimeIsHeld) {
    struct {
        bool paused, gameOver, won;
        int frozen;
        bool held;
        const char* what;
    } cases[] = {
        {false, false, false, 0, false, "running"},
        {true, false, false, 0, true, "paused"},
        {true, true, false, 0, true, "paused during a game over"},
        {false, true, false, 12, true, "over, the time held"},
        {false, true, false, 0, false, "over at 0 s: the time goes on"},
        {false, false, true, 0, false, "won: the time goes on"},
        {true, false, true, 0, true, "won and paused"},
    };
    for (const auto& k : cases) {
        LoopState s;
        s.screen = Screen::Playing;
        s.paused = k.paused;
        s.gameOver = k.gameOver;
        s.won = k.won;
        s.timer.frozen = k.frozen;
        EXPECT_EQ(playHeld(s), k.held) << k.what;
    }
}

// A long wait on a still screen changes nothing a player sees: the shown time, the runner and
// its lives are as they were, and the first frame after it is no step of the run.
TEST(StillPicture, ALongWaitOnThePauseChangesNothing) {
    Game g;
    g.s.screen = Screen::Playing;
    g.s.paused = true;
    g.runner.x = 5;
    g.pass();
    g.pass();
    const int shown = g.s.timer.shownSeconds;
    ASSERT_TRUE(g.pass());
    g.tick += 600000;  // ten minutes waiting
    g.pass([](Game& h) { playingKeyUp(h.s, Key::P); });
    EXPECT_EQ(g.s.timer.shownSeconds, shown);
    EXPECT_FLOAT_EQ(g.runner.x, 5);
    g.pass();
    EXPECT_EQ(g.s.timer.shownSeconds, shown) << "counts on from where it stopped";
    EXPECT_NEAR(g.runner.x, 5, 0.1f) << "one frame's step, not the wait's";
    EXPECT_EQ(g.runner.lives, kLives);
}

TEST(WindowFit, ThePictureFillsWhatItsShapeAllowsCentred) {
    struct {
        int w, h;
        Viewport v;
    } cases[] = {
        {640, 480, {0, 0, 640, 480}},       {1280, 960, {0, 0, 1280, 960}}, {1920, 1080, {240, 0, 1440, 1080}},
        {1280, 1024, {0, 32, 1280, 960}},   {800, 480, {80, 0, 640, 480}},  {641, 481, {0, 0, 641, 480}},
        {3840, 2160, {480, 0, 2880, 2160}}, {1, 1, {0, 0, 1, 0}},
    };
    for (const auto& k : cases) {
        const Viewport v = fitPicture(k.w, k.h);
        SCOPED_TRACE(std::to_string(k.w) + " x " + std::to_string(k.h));
        EXPECT_EQ(v.x, k.v.x);
        EXPECT_EQ(v.y, k.v.y);
        EXPECT_EQ(v.w, k.v.w);
        EXPECT_EQ(v.h, k.v.h);
        EXPECT_EQ(v.fills(k.w, k.h), (k.w == 640 && k.h == 480) || (k.w == 1280 && k.h == 960));
    }
}

TEST(WindowFit, PointerPositionsMapBackToThePicture) {
    struct {
        int w, h, x, y;
        float px, py;
    } cases[] = {
        {640, 480, 0, 0, 0, 0},
        {640, 480, 639, 479, 639, 479},
        {640, 480, 320, 240, 320, 240},
        {1920, 1080, 960, 540, 320, 240},
        {1920, 1080, 240, 0, 0, 0},
        {1920, 1080, 1680, 1080, 640, 480},
        {1920, 1080, 0, 540, -106.666664f, 240},
        {1280, 1024, 640, 32, 320, 0},
        {1280, 1024, 0, 992, 0, 480},
    };
    for (const auto& k : cases) {
        float x = -1, y = -1;
        toPicture(fitPicture(k.w, k.h), k.h, k.x, k.y, x, y);
        SCOPED_TRACE(std::to_string(k.w) + " x " + std::to_string(k.h) + " at " + std::to_string(k.x) + ", " +
                     std::to_string(k.y));
        EXPECT_FLOAT_EQ(x, k.px);
        EXPECT_FLOAT_EQ(y, k.py);
    }
}
