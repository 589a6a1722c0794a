#include <gtest/gtest.h>

#include "Events.h"
#include "Level.h"
#include "RecordingMusic.h"

namespace {

Input key(Key k) { return {Input::Type::KeyDown, k}; }

struct Game {
    GameState s;
    RecordingMusic music;
    Game() { buildLevel(s, music); }
    EventEffect press(Key k) { return handleEvent(s, key(k), music); }
};

}  // namespace

TEST(Events, SwitchKeysToggleTheirSetting) {
    const struct {
        Key key;
        bool& (*flag)(GameState&);
        bool initially;
    } cases[] = {{Key::I, [](GameState& s) -> bool& { return s.settings.flatShading; }, false},
                 {Key::N, [](GameState& s) -> bool& { return s.collisionsOn; }, true},
                 {Key::T, [](GameState& s) -> bool& { return s.settings.texturesOn; }, true},
                 {Key::W, [](GameState& s) -> bool& { return s.settings.wireframe; }, false},
                 {Key::C, [](GameState& s) -> bool& { return s.settings.lightingOn; }, true}};
    for (const auto& c : cases) {
        Game g;
        EXPECT_EQ(c.flag(g.s), c.initially);
        g.press(c.key);
        EXPECT_EQ(c.flag(g.s), !c.initially);
        g.press(c.key);
        EXPECT_EQ(c.flag(g.s), c.initially);
    }
    Game g;
    EXPECT_EQ(g.press(Key::C), EventEffect::LightingChanged);
}

TEST(Events, SpaceJumpsOnlyFromTheGround) {
    Game g;
    g.press(Key::Space);
    EXPECT_TRUE(g.s.jumping);
    EXPECT_FALSE(g.s.running);
    g.s.verticalSpeed = -1;
    g.press(Key::Space);
    EXPECT_EQ(g.s.verticalSpeed, -1) << "a second press in the air changes nothing";
}

TEST(Events, EscapeAndPPauseTheRun) {
    for (Key k : {Key::Escape, Key::P}) {
        Game g;
        EXPECT_EQ(g.press(k), EventEffect::OpenPauseMenu);
        EXPECT_TRUE(g.s.paused);
        EXPECT_FALSE(g.s.running);
    }
}

TEST(Events, LevelKeysRestartWithTheirMusic) {
    Game g;
    g.s.worldScroll = -20;
    g.music.calls.clear();
    g.press(Key::Two);
    EXPECT_EQ(g.s.level, 2);
    EXPECT_EQ(g.s.worldScroll, 0);
    EXPECT_EQ(g.s.spikes.size(), 4u);
    EXPECT_EQ(g.music.calls.back(), "play ../sound/bgm2.mp3");
    g.press(Key::One);
    EXPECT_EQ(g.s.level, 1);
    EXPECT_EQ(g.s.platforms.size(), 18u);
    EXPECT_EQ(g.music.calls.back(), "play ../sound/bgm1.mp3");
}

TEST(Events, QuitLightModesAndCameraPreset) {
    Game g;
    g.press(Key::Z);
    EXPECT_EQ(g.s.settings.lightMode, LightMode::Player);
    g.press(Key::Z);
    EXPECT_EQ(g.s.settings.lightMode, LightMode::Cycling);
    g.press(Key::Z);
    EXPECT_EQ(g.s.settings.lightMode, LightMode::LevelEnds);
    g.press(Key::V);
    EXPECT_EQ(g.s.camera.preset, 2);
    EXPECT_EQ(g.s.camera.yaw, 230);
    g.press(Key::Other);
    EXPECT_FALSE(g.s.quit);
    g.press(Key::Q);
    EXPECT_TRUE(g.s.quit);
}

TEST(Events, RightButtonOrbitsAndWheelZooms) {
    Game g;
    g.press(Key::V);
    Input motion{Input::Type::Motion};
    motion.xrel = 10;
    handleEvent(g.s, motion, g.music);
    EXPECT_EQ(g.s.camera.yaw, 230) << "no orbit before the right button";

    Input left{Input::Type::MouseDown};
    handleEvent(g.s, left, g.music);
    EXPECT_FALSE(g.s.camera.rotating);
    Input right{Input::Type::MouseDown};
    right.rightDown = true;
    handleEvent(g.s, right, g.music);
    EXPECT_TRUE(g.s.camera.rotating);
    EXPECT_EQ(g.s.camera.preset, 1);
    handleEvent(g.s, motion, g.music);
    EXPECT_FLOAT_EQ(g.s.camera.yaw, 233);
    handleEvent(g.s, {Input::Type::MouseUp}, g.music);
    EXPECT_FALSE(g.s.camera.rotating);

    Input wheelIn{Input::Type::Wheel};
    wheelIn.wheelY = 1;
    handleEvent(g.s, wheelIn, g.music);
    EXPECT_EQ(g.s.camera.distance, -5.5f);
    wheelIn.wheelY = -2;
    handleEvent(g.s, wheelIn, g.music);
    EXPECT_EQ(g.s.camera.distance, -6);
    wheelIn.wheelY = 0;  // a sideways wheel counts as a button press
    wheelIn.rightDown = true;
    handleEvent(g.s, wheelIn, g.music);
    EXPECT_TRUE(g.s.camera.rotating);
}

TEST(Events, ClosingTheWindowStopsTheMusicAndQuits) {
    Game g;
    handleEvent(g.s, {Input::Type::Close}, g.music);
    EXPECT_TRUE(g.s.quit);
    EXPECT_FALSE(g.s.musicStarted);
    EXPECT_TRUE(g.s.spikes.empty());
    EXPECT_EQ(g.music.calls.back(), "halt");
}
