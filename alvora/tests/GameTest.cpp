#include <gtest/gtest.h>

#include "Game.h"
#include "TestSupport.h"

namespace {

struct GameTest : ::testing::Test {
    Settings settings;
    FakeClock clock;
    CountingLoader loader;
    TempFile file{"game_level.xml", "<Level><Obstacles><Obstacle x='30'/></Obstacles></Level>"};
    Game game{settings, Viewport{}, clock, loader, file.path()};

    void press(Key k) {
        game.handleEvent(keyDown(k));
        game.handleEvent(keyUp(k));
    }
    void frame() {
        Frame f;
        f.frameTime = 16;
        game.update(f);
    }
};

}  // namespace

TEST_F(GameTest, PlayBuildsAFreshLevelOnTheNextUpdate) {
    testing::internal::CaptureStdout();
    press(Key::Return);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "PLAY\nPLAY\n");
    EXPECT_EQ(game.state, GameState::Playing);
    EXPECT_TRUE(game.rebuild);
    EXPECT_FALSE(game.level);
    EXPECT_FALSE(game.handleEvent(keyDown(Key::Space)).quit) << "no level yet: ignored";
    frame();
    ASSERT_TRUE(game.level);
    EXPECT_FALSE(game.rebuild);
    EXPECT_GT(game.level->player->position.x, 0.0f) << "the first update already moves the player";
    EXPECT_EQ(loader.built[ObjectKind::Obstacle], 1);
}

TEST_F(GameTest, MenuFromThePauseScreenDiscardsTheLevelAndRebuildsTheMainMenu) {
    press(Key::Return);
    frame();
    game.handleEvent(keyUp(Key::P));
    ASSERT_TRUE(game.level->paused);
    press(Key::Down);  // to "Menu"
    testing::internal::CaptureStdout();
    game.handleEvent(keyUp(Key::Return));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Main\n");
    EXPECT_EQ(game.state, GameState::MainMenu);
    ASSERT_TRUE(game.level) << "kept until the next update";
    frame();
    EXPECT_FALSE(game.level);
    EXPECT_EQ(game.mainMenu->selected, 0) << "a fresh main menu, on Play";

    press(Key::Return);
    frame();
    EXPECT_LT(game.level->player->position.x, 0.1f) << "Play again starts from x = 0";
    EXPECT_EQ(loader.built[ObjectKind::Obstacle], 2) << "the level file is read again";
}

TEST_F(GameTest, ContinueResumesAndTheResultMenuLeads) {
    press(Key::Return);
    frame();
    game.handleEvent(keyUp(Key::P));
    game.handleEvent(keyUp(Key::Return));  // "Continue"
    EXPECT_FALSE(game.level->paused);
    EXPECT_EQ(game.state, GameState::Playing);
    for (int i = 0; i < 2000 && !game.level->ended; ++i) frame();
    ASSERT_TRUE(game.level->ended) << "ran into the spike";
    game.handleEvent(keyUp(Key::Return));  // the result screen's "Menu"
    EXPECT_EQ(game.state, GameState::MainMenu);
}

TEST_F(GameTest, SettingsScreensKeepTheirSelectionBetweenVisits) {
    press(Key::Down);
    testing::internal::CaptureStdout();
    game.handleEvent(keyUp(Key::Return));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "sttings\n");
    EXPECT_EQ(game.state, GameState::Settings);
    frame();
    press(Key::Up);  // to "Back"
    game.handleEvent(keyUp(Key::Return));
    EXPECT_EQ(game.state, GameState::MainMenu);
    frame();
    press(Key::Down);
    game.handleEvent(keyUp(Key::Return));
    frame();
    EXPECT_EQ(game.settingsMenu->selected, 5) << "still on Back";

    press(Key::Down);  // wraps to "Lights Settings"
    game.handleEvent(keyUp(Key::Return));
    EXPECT_EQ(game.state, GameState::LightsSettings);
    frame();
    press(Key::Up);
    game.handleEvent(keyUp(Key::Return));
    EXPECT_EQ(game.state, GameState::Settings) << "Back from the lights goes to the settings";
}

TEST_F(GameTest, EachScreenChangeWritesItsLine) {
    testing::internal::CaptureStdout();
    press(Key::Down);
    game.handleEvent(keyUp(Key::Return));  // main menu "Settings"
    frame();
    game.handleEvent(keyUp(Key::Return));  // "Lights Settings"
    frame();
    press(Key::Up);
    game.handleEvent(keyUp(Key::Return));  // the lights' "Back"
    frame();
    press(Key::Up);
    game.handleEvent(keyUp(Key::Return));  // the settings' "Back"
    frame();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "sttings\nsttings\nsttings\nMain\n");
    EXPECT_EQ(game.state, GameState::MainMenu);
}

TEST_F(GameTest, QuitAsksForStatusOne) {
    EXPECT_FALSE(game.exitRequest());
    press(Key::Up);
    game.handleEvent(keyUp(Key::Return));
    ASSERT_TRUE(game.exitRequest());
    EXPECT_EQ(*game.exitRequest(), 1);
}

TEST_F(GameTest, DrawsTheScreenOfItsState) {
    frame();
    RecordingPainter painter;
    game.draw(painter);
    EXPECT_EQ(painter.calls.front(), "fill");
    EXPECT_EQ(painter.calls[1], "text HEXABOUND 3D");
    game.state = GameState::Playing;
    painter.calls.clear();
    game.draw(painter);
    EXPECT_TRUE(painter.calls.empty()) << "no level yet, nothing drawn";
}

// The keys of the whole program, on every screen: q pressed and a window close quit before the
// screen sees them, F11 pressed asks for fullscreen and reaches the screen too.
TEST_F(GameTest, QuitAndFullscreenActOnEveryScreen) {
    struct Screen {
        const char* name;
        GameState state;
        bool level;
        uint32_t keyWait;  // after a key-down
    } screens[] = {
        {"main menu", GameState::MainMenu, false, kMenuKeyWaitMs},
        {"settings", GameState::Settings, false, kMenuKeyWaitMs},
        {"lights settings", GameState::LightsSettings, false, kMenuKeyWaitMs},
        {"before the level is built", GameState::Playing, false, 0},
        {"playing", GameState::Playing, true, 0},
    };
    for (const Screen& s : screens) {
        game.state = s.state;
        if (s.level) {
            game.rebuild = true;
            frame();
        }
        struct Case {
            Event event;
            bool quit, fullscreen;
            uint32_t wait;
        } cases[] = {
            {keyDown(Key::Q), true, false, 0},
            {keyUp(Key::Q), false, false, 0},
            {{EventType::Quit, Key::Other}, true, false, 0},
            {keyDown(Key::F11), false, true, s.keyWait},
            {keyUp(Key::F11), false, false, 0},
        };
        for (const Case& c : cases) {
            const Response r = game.handleEvent(c.event);
            EXPECT_EQ(r.quit, c.quit) << s.name << ", event " << int(c.event.type) << " key " << int(c.event.key);
            EXPECT_EQ(r.toggleFullscreen, c.fullscreen) << s.name << ", key " << int(c.event.key);
            EXPECT_EQ(r.waitMs, c.wait) << s.name << ", key " << int(c.event.key);
        }
        EXPECT_EQ(game.state, s.state) << s.name;
    }
}

// Still: every menu, and a level paused or ended; a level being played, or about to be built, moves.
TEST_F(GameTest, StillScreensAreTheMenusThePauseAndTheResult) {
    EXPECT_TRUE(game.showsStillScreen()) << "main menu";
    press(Key::Return);
    EXPECT_FALSE(game.showsStillScreen()) << "a level to be built";
    frame();
    EXPECT_FALSE(game.showsStillScreen()) << "playing";
    game.handleEvent(keyUp(Key::P));
    EXPECT_TRUE(game.showsStillScreen()) << "paused";
    game.handleEvent(keyUp(Key::P));
    EXPECT_FALSE(game.showsStillScreen()) << "playing again";
    game.level->ended = true;
    EXPECT_TRUE(game.showsStillScreen()) << "the result";
    for (GameState s : {GameState::Settings, GameState::LightsSettings}) {
        game.state = s;
        EXPECT_TRUE(game.showsStillScreen()) << int(s);
    }
}
