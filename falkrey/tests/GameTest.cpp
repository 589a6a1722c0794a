#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>

#include "Game.h"
#include "PieceSet.h"
#include "TempCourse.h"

namespace {

Music keyUp(Game& g, Key k) { return handleEvent(g, {Input::Kind::KeyUp, k}); }
Music keyDown(Game& g, Key k) { return handleEvent(g, {Input::Kind::KeyDown, k}); }
Music click(Game& g, float x, float y) { return handleEvent(g, {Input::Kind::MouseDown, Key::Other, x, y}); }

Game playingAt(float x) {
    Game g;
    g.state = Screen::Playing;
    g.runner.x = x;
    g.runner.spin = -30;
    return g;
}

// Every field of the game, to compare a whole game with another.
std::string describe(const Game& g) {
    const Runner& r = g.runner;
    const Settings& s = g.settings;
    std::ostringstream out;
    out << "state " << int(g.state) << " quit " << g.quit << " camera " << int(g.cameraMode) << " turn " << int(g.turn)
        << " angle " << g.cameraAngle << " | runner " << r.x << ',' << r.y << " jump " << int(r.jumpState) << " clock "
        << r.jumpClock << " spin " << r.spin << " ground " << r.groundLevel << " | smooth " << s.smooth << " lighting "
        << s.lighting << " textures " << s.textures << " fast " << s.fast << " wireframe " << s.wireframe << " light "
        << int(s.lightColour);
    return out.str();
}

const Screen kScreens[] = {Screen::MainMenu, Screen::Settings, Screen::Pause, Screen::Playing, Screen::Win};

}  // namespace

// Each row of the input table on each screen, from a run in the orbit view: where the row's
// condition holds, exactly its action; elsewhere a release only stops the turning and any
// other input changes nothing.
TEST(Game, TheInputTableOnEveryScreen) {
    using Kind = Input::Kind;
    const std::initializer_list<Screen> all{Screen::MainMenu, Screen::Settings, Screen::Pause, Screen::Playing,
                                            Screen::Win};
    const std::initializer_list<Screen> run{Screen::Playing, Screen::Win};
    struct Row {
        const char* what;
        Input input;
        std::initializer_list<Screen> actsOn;
        std::function<void(Game&)> action;
    };
    const auto restarted = [](Game& g) {
        g.runner = Runner{};
        g.turn = Turn::None;
    };
    const Row rows[] = {
        {"window closed", {Kind::Quit}, all, [](Game& g) { g.quit = true; }},
        {"Escape pressed", {Kind::KeyDown, Key::Escape}, all, [](Game& g) { g.quit = true; }},
        {"Space pressed", {Kind::KeyDown, Key::Space}, all, [](Game& g) { g.runner.jumpState = JumpState::Jumping; }},
        {"Right pressed", {Kind::KeyDown, Key::Right}, run, [](Game& g) { g.turn = Turn::Right; }},
        {"Left pressed", {Kind::KeyDown, Key::Left}, run, [](Game& g) { g.turn = Turn::Left; }},
        {"k pressed", {Kind::KeyDown, Key::K}, {}, nullptr},
        {"l pressed", {Kind::KeyDown, Key::L}, {}, nullptr},
        {"p pressed", {Kind::KeyDown, Key::P}, {}, nullptr},
        {"q pressed", {Kind::KeyDown, Key::Q}, {}, nullptr},
        {"r pressed", {Kind::KeyDown, Key::R}, {}, nullptr},
        {"v pressed", {Kind::KeyDown, Key::V}, {}, nullptr},
        {"another key pressed", {Kind::KeyDown, Key::Other}, {}, nullptr},
        {"k released",
         {Kind::KeyUp, Key::K},
         all,
         [](Game& g) {
             g.settings.lightColour = LightColour::Red;
             g.turn = Turn::None;
         }},
        {"l released",
         {Kind::KeyUp, Key::L},
         all,
         [](Game& g) {
             g.settings.lighting = false;
             g.turn = Turn::None;
         }},
        {"p released",
         {Kind::KeyUp, Key::P},
         run,
         [](Game& g) {
             g.state = Screen::Pause;
             g.turn = Turn::None;
         }},
        {"q released",
         {Kind::KeyUp, Key::Q},
         all,
         [&](Game& g) {
             g.state = Screen::MainMenu;
             restarted(g);
         }},
        {"r released", {Kind::KeyUp, Key::R}, all, restarted},
        {"v released",
         {Kind::KeyUp, Key::V},
         run,
         [](Game& g) {
             g.cameraMode = CameraMode::Side;
             g.turn = Turn::None;
         }},
        {"Space released", {Kind::KeyUp, Key::Space}, {}, nullptr},
        {"Right released", {Kind::KeyUp, Key::Right}, {}, nullptr},
        {"Escape released", {Kind::KeyUp, Key::Escape}, {}, nullptr},
        {"another key released", {Kind::KeyUp, Key::Other}, {}, nullptr},
        {"button released", {Kind::MouseUp}, {}, nullptr},
        // Off every menu area, so that only the orbit turning can answer.
        {"button pressed right of 300",
         {Kind::MouseDown, Key::Other, 300, 470},
         run,
         [](Game& g) { g.turn = Turn::Right; }},
        {"button pressed left of 300",
         {Kind::MouseDown, Key::Other, 299, 470},
         run,
         [](Game& g) { g.turn = Turn::Left; }},
    };
    for (const Row& row : rows) {
        const bool release = row.input.kind == Kind::KeyUp || row.input.kind == Kind::MouseUp;
        for (Screen screen : kScreens) {
            Game g = playingAt(50);
            g.state = screen;
            g.cameraMode = CameraMode::Orbit;
            g.cameraAngle = 0.5f;
            g.runner.y = 2;
            g.runner.jumpClock = 0.3f;
            g.runner.groundLevel = 2;
            // A release shows that it stops the turning; a press of an arrow, that it starts one.
            g.turn = release ? Turn::Left : Turn::None;
            Game expected = g;
            if (std::find(row.actsOn.begin(), row.actsOn.end(), screen) != row.actsOn.end()) row.action(expected);
            else if (release) expected.turn = Turn::None;
            handleEvent(g, row.input);
            EXPECT_EQ(describe(g), describe(expected)) << row.what << " on screen " << int(screen);
        }
    }
}

TEST(Game, SpaceStartsAJumpOnlyFromTheGround) {
    const struct {
        JumpState before, after;
    } cases[] = {
        {JumpState::OnGround, JumpState::Jumping},
        {JumpState::Jumping, JumpState::Jumping},
        {JumpState::Falling, JumpState::Falling},  // walked off a block: no jump in the air
    };
    for (const auto& c : cases) {
        Game g = playingAt(10);
        g.runner.jumpState = c.before;
        g.runner.jumpClock = 0.7f;
        keyDown(g, Key::Space);
        EXPECT_EQ(g.runner.jumpState, c.after) << int(c.before);
        EXPECT_EQ(g.runner.jumpClock, 0.7f) << "the clock goes on";
    }
}

TEST(Game, MenusLeadToPlayAndBack) {
    Game g;
    EXPECT_EQ(keyDown(g, Key::Space), Music::None);  // a jump stored on the menu
    EXPECT_EQ(g.runner.jumpState, JumpState::Jumping);
    EXPECT_EQ(click(g, 200, 200), Music::None);
    EXPECT_EQ(g.state, Screen::MainMenu);
    EXPECT_EQ(click(g, 320, 200), Music::PlayLoop);
    EXPECT_EQ(g.state, Screen::Playing);

    TempCourse file("");
    PieceSet set(file.path());
    playStep(g, set);
    EXPECT_GT(g.runner.y, 0);  // the stored jump starts at once

    keyUp(g, Key::P);
    EXPECT_EQ(g.state, Screen::Pause);
    EXPECT_EQ(click(g, 600, 110), Music::StopAll);  // a setting on the pause screen
    EXPECT_EQ(g.state, Screen::Pause);
    EXPECT_FALSE(g.settings.fast);
    EXPECT_EQ(click(g, 320, 380), Music::PlayLoop);  // back to the run
    EXPECT_EQ(g.state, Screen::Playing);

    keyUp(g, Key::Q);
    EXPECT_EQ(g.state, Screen::MainMenu);
    EXPECT_EQ(click(g, 320, 290), Music::StopAll);
    EXPECT_EQ(g.state, Screen::Settings);
    EXPECT_EQ(click(g, 600, 110), Music::StopAll);
    EXPECT_EQ(g.state, Screen::Settings);
    EXPECT_EQ(click(g, 320, 380), Music::StopAll);
    EXPECT_EQ(g.state, Screen::MainMenu);
    EXPECT_EQ(click(g, 320, 380), Music::None);
    EXPECT_TRUE(g.quit);
}

TEST(Game, QuitsOnEscapeAndWindowClose) {
    Game a, b;
    keyDown(a, Key::Escape);
    handleEvent(b, {Input::Kind::Quit});
    EXPECT_TRUE(a.quit);
    EXPECT_TRUE(b.quit);
}

TEST(Game, RestartKeys) {
    Game g = playingAt(50);
    g.runner.groundLevel = 2;
    g.runner.y = 2;
    keyUp(g, Key::R);
    EXPECT_EQ(g.state, Screen::Playing);
    EXPECT_EQ(g.runner.x, 0);
    EXPECT_EQ(g.runner.y, 0);
    EXPECT_EQ(g.runner.groundLevel, 0);
    EXPECT_EQ(g.runner.spin, 0);

    g.runner.x = 80;
    EXPECT_EQ(keyUp(g, Key::Q), Music::None);  // the music goes on
    EXPECT_EQ(g.state, Screen::MainMenu);
    EXPECT_EQ(g.runner.x, 0);
}

TEST(Game, RestartFromABlockTopStartsOnTheGround) {
    TempCourse file("B 10 0 0 0");
    PieceSet set(file.path());
    for (Key key : {Key::R, Key::Q}) {
        Game g = playingAt(10);
        g.runner.y = 1;
        g.runner.groundLevel = 1;
        set.probeX = 10;
        set.probeY = 1;
        playStep(g, set);
        ASSERT_EQ(g.runner.y, 1) << "stands on the block";
        keyUp(g, key);
        g.state = Screen::Playing;
        for (int frame = 0; frame < 5; ++frame) {
            playStep(g, set);
            EXPECT_EQ(g.runner.y, 0) << "frame " << frame << " after the restart";
        }
    }
}

TEST(Game, KeysOnlyWorkInTheirStates) {
    Game g;
    keyUp(g, Key::P);
    keyUp(g, Key::V);
    EXPECT_EQ(g.state, Screen::MainMenu);
    EXPECT_EQ(g.cameraMode, CameraMode::Side);

    g.state = Screen::Playing;
    for (CameraMode expected : {CameraMode::Behind, CameraMode::Orbit, CameraMode::Side, CameraMode::Behind}) {
        keyUp(g, Key::V);
        EXPECT_EQ(g.cameraMode, expected);
    }
    for (LightColour expected : {LightColour::Red, LightColour::Green, LightColour::Blue, LightColour::White}) {
        keyUp(g, Key::K);
        EXPECT_EQ(g.settings.lightColour, expected);
    }
    keyUp(g, Key::L);
    EXPECT_FALSE(g.settings.lighting);
    g.state = Screen::Win;
    keyUp(g, Key::P);
    EXPECT_EQ(g.state, Screen::Pause);
}

TEST(Game, OrbitTurning) {
    Game g = playingAt(10);
    keyDown(g, Key::Right);
    EXPECT_EQ(g.turn, Turn::None);  // not in the orbit view
    g.cameraMode = CameraMode::Orbit;
    keyDown(g, Key::Right);
    EXPECT_EQ(g.turn, Turn::Right);
    keyUp(g, Key::Other);  // any release stops the turning
    EXPECT_EQ(g.turn, Turn::None);
    keyDown(g, Key::Left);
    EXPECT_EQ(g.turn, Turn::Left);
    handleEvent(g, {Input::Kind::MouseUp});
    EXPECT_EQ(g.turn, Turn::None);
    EXPECT_EQ(click(g, 300, 10), Music::None);
    EXPECT_EQ(g.turn, Turn::Right);
    click(g, 299, 10);
    EXPECT_EQ(g.turn, Turn::Left);

    g.state = Screen::Win;  // in the orbit view a click turns the camera instead of leaving
    EXPECT_EQ(click(g, 320, 240), Music::None);
    EXPECT_EQ(g.state, Screen::Win);
    g.cameraMode = CameraMode::Side;
    EXPECT_EQ(click(g, 320, 240), Music::StopAll);
    EXPECT_EQ(g.state, Screen::MainMenu);

    g.state = Screen::MainMenu;  // arrows do nothing on the menus
    g.cameraMode = CameraMode::Orbit;
    g.turn = Turn::None;
    keyDown(g, Key::Right);
    EXPECT_EQ(g.turn, Turn::None);
}

TEST(Game, WinDeathAndTextures) {
    Game g = playingAt(std::nextafter(tuning::kWinX, 1000.0f));
    checkWin(g);
    EXPECT_EQ(g.state, Screen::Win);
    winFrame(g);
    EXPECT_EQ(g.runner.x, 0);
    EXPECT_EQ(g.runner.spin, 0);

    TempCourse file("P 12 0 0 0");
    PieceSet set(file.path());
    Game d = playingAt(10.8f);
    set.probeX = 10.8f;
    playStep(d, set);
    EXPECT_EQ(d.runner.x, 0);  // touched the spike: back to the start
    EXPECT_NEAR(set.probeX, 10.8 + tuning::kFastAdvance, 1e-5);

    Settings s;
    EXPECT_TRUE(clearTexturesInWireframe(s));
    s.wireframe = true;
    EXPECT_FALSE(clearTexturesInWireframe(s));
    EXPECT_FALSE(s.textures);  // the settings screen now shows textures off
    s.wireframe = false;
    EXPECT_FALSE(clearTexturesInWireframe(s));
}

TEST(Game, Cameras) {
    Game g = playingAt(10);
    g.runner.y = 1;
    Camera side = placeCamera(g);
    EXPECT_EQ(side.eye[0], 13);
    EXPECT_EQ(side.eye[1], 3);  // never lower than 3
    EXPECT_EQ(side.eye[2], 12);
    EXPECT_EQ(side.centre[2], 0);
    g.runner.y = 5;
    EXPECT_EQ(placeCamera(g).eye[1], 5);

    g.cameraMode = CameraMode::Behind;
    Camera behind = placeCamera(g);
    EXPECT_EQ(behind.eye[0], -10);
    EXPECT_EQ(behind.eye[1], 9);
    EXPECT_EQ(behind.centre[0], 10);

    g.cameraMode = CameraMode::Orbit;
    g.turn = Turn::Right;
    turnCamera(g);
    Camera orbit = placeCamera(g);
    EXPECT_NEAR(g.cameraAngle, tuning::kOrbitStep, 1e-6);
    EXPECT_NEAR(orbit.eye[0], 10 + 5 * std::sin(tuning::kOrbitStep), 1e-5);
    EXPECT_NEAR(orbit.eye[2], 5 * std::cos(tuning::kOrbitStep), 1e-5);
    g.turn = Turn::Left;
    turnCamera(g);
    turnCamera(g);
    EXPECT_NEAR(g.cameraAngle, -tuning::kOrbitStep, 1e-6);
}

TEST(Game, OnlyPlayChangesThePictureWithoutInput) {
    for (Screen screen : kScreens) {
        Game g;
        g.state = screen;
        EXPECT_TRUE(nextFrameMayDiffer(g, true)) << int(screen);
        EXPECT_EQ(nextFrameMayDiffer(g, false), screen == Screen::Playing) << int(screen);
    }
}

// The camera table whole: eye, centre and up of each mode, the side view below and above its floor of 3.
TEST(Game, TheCameraTable) {
    struct Case {
        CameraMode mode;
        float x, y, angle;
        Camera expected;
    };
    const double a = 0.7f;  // the angle as the game stores it
    const Case cases[] = {
        {CameraMode::Side, 10, 1, 0, {{13, 3, 12}, {13, 3, 0}, {0, 1, 0}}},
        {CameraMode::Side, 10, 5, 0, {{13, 5, 12}, {13, 5, 0}, {0, 1, 0}}},
        {CameraMode::Behind, 10, 1, 0, {{-10, 5, 0}, {10, 5, 0}, {0, 1, 0}}},
        {CameraMode::Orbit, 10, 1, 0.7f, {{10 + 5 * std::sin(a), 1, 5 * std::cos(a)}, {10, 1, 0}, {0, 1, 0}}},
    };
    for (const Case& c : cases) {
        Game g = playingAt(c.x);
        g.runner.y = c.y;
        g.cameraMode = c.mode;
        g.cameraAngle = c.angle;
        const Camera got = placeCamera(g);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(got.eye[i], c.expected.eye[i], 1e-5) << "mode " << int(c.mode) << " y " << c.y << " eye " << i;
            EXPECT_NEAR(got.centre[i], c.expected.centre[i], 1e-5)
                << "mode " << int(c.mode) << " y " << c.y << " centre " << i;
            EXPECT_EQ(got.up[i], c.expected.up[i]) << "mode " << int(c.mode) << " up " << i;
        }
    }
}
