#include <gtest/gtest.h>

#include <string>

#include "FrameLoop.h"
#include "RecordedMusic.h"
#include "World.h"

namespace {

class FrameLoopTest : public ::testing::Test {
protected:
    World w;
    FrameLoop loop;
    RecordedMusic music;
    void press(Key k) { loop.keyDown(k, w, music); }
};

}  // namespace

TEST_F(FrameLoopTest, StartingSettings) {
    EXPECT_FALSE(loop.paused);
    EXPECT_TRUE(loop.settings.textures);
    EXPECT_FALSE(loop.settings.wireframe);
    EXPECT_FALSE(loop.settings.smoothShading);
    EXPECT_FALSE(loop.quit);
    EXPECT_EQ(loop.settings.cameraMode, CameraMode::Side);
    EXPECT_EQ(loop.settings.lightIndex, 0);
    EXPECT_EQ(loop.settings.speedIndex, 1);
}

TEST_F(FrameLoopTest, HeldKeysChangeTheirSettingOnce) {
    for (int i = 0; i < 5; ++i) {  // key repeat while held
        press(Key::V);
        press(Key::L);
        press(Key::W);
        press(Key::T);
        press(Key::F);
    }
    EXPECT_EQ(loop.settings.cameraMode, CameraMode::Behind);
    EXPECT_EQ(loop.settings.lightIndex, 1);
    EXPECT_TRUE(loop.settings.wireframe);
    EXPECT_FALSE(loop.settings.textures);
    EXPECT_TRUE(loop.settings.smoothShading);
    for (Key k : {Key::V, Key::L, Key::W, Key::T, Key::F}) {
        loop.keyUp(k);
        press(k);
    }
    EXPECT_EQ(loop.settings.cameraMode, CameraMode::Free);
    EXPECT_EQ(loop.settings.lightIndex, 2);
    EXPECT_FALSE(loop.settings.wireframe);
    EXPECT_TRUE(loop.settings.textures);
    EXPECT_FALSE(loop.settings.smoothShading);
    loop.keyUp(Key::V);
    press(Key::V);
    EXPECT_EQ(loop.settings.cameraMode, CameraMode::Side);
}

TEST_F(FrameLoopTest, PauseTogglesTheMusicAndFreezesTheRun) {
    press(Key::P);
    press(Key::P);  // repeat: nothing
    EXPECT_TRUE(loop.paused);
    EXPECT_EQ(music.log, "pause ");
    w.dt = 0.05f;
    for (int i = 0; i < 3; ++i) w.player->update(w);  // standing on the floor
    ASSERT_TRUE(w.player->canJump);
    const float y = w.player->y;
    press(Key::Space);  // allowed while paused, starts only when the run resumes
    loop.advance(w, music);
    EXPECT_EQ(w.distance, 0.0f);
    EXPECT_EQ(w.player->y, y);
    EXPECT_EQ(music.log, "pause ");
    loop.keyUp(Key::P);
    press(Key::P);
    EXPECT_FALSE(loop.paused);
    w.dt = 0.05f;
    loop.advance(w, music);
    EXPECT_EQ(music.log, "pause resume resume ");
    EXPECT_FLOAT_EQ(w.distance, kBaseSpeed * 0.05f);
    EXPECT_GT(w.player->y, y);
}

TEST_F(FrameLoopTest, SpeedCyclesTwoHalfOne) {
    const float want[] = {kSpeedTable[2], kSpeedTable[0], kSpeedTable[1]};
    for (float f : want) {
        press(Key::O);
        press(Key::O);
        loop.keyUp(Key::O);
        EXPECT_EQ(w.speedFactor, f);
        EXPECT_EQ(w.player->speedFactor, f);
    }
    EXPECT_EQ(loop.settings.speedIndex, 1);
}

TEST_F(FrameLoopTest, QuitKeysAndClose) {
    for (Key k : {Key::Escape, Key::Q}) {
        FrameLoop l;
        l.keyDown(k, w, music);
        EXPECT_TRUE(l.quit);
    }
    FrameLoop l;
    l.keyDown(Key::Other, w, music);
    l.keyDown(Key::Return, w, music);
    EXPECT_FALSE(l.quit);
    l.closeRequested();
    EXPECT_TRUE(l.quit);
}

TEST_F(FrameLoopTest, EventsReachTheirHandlers) {
    loop.handle({EventKind::KeyDown, Key::V}, w, music);
    loop.handle({EventKind::KeyDown, Key::V}, w, music);  // held: once
    EXPECT_EQ(loop.settings.cameraMode, CameraMode::Behind);
    loop.handle({EventKind::KeyUp, Key::V}, w, music);
    loop.handle({EventKind::KeyDown, Key::V}, w, music);
    EXPECT_EQ(loop.settings.cameraMode, CameraMode::Free);
    loop.handle({EventKind::MouseMotion, Key::Other, 4, -3}, w, music);
    EXPECT_EQ(loop.settings.yaw, 4.0f);
    EXPECT_EQ(loop.settings.pitch, -3.0f);
    loop.handle({EventKind::Other, Key::Escape}, w, music);
    EXPECT_FALSE(loop.quit);
    loop.handle({EventKind::Exposed, Key::Escape}, w, music);
    EXPECT_FALSE(loop.quit);
    loop.handle({EventKind::Close}, w, music);
    EXPECT_TRUE(loop.quit);
    FrameLoop ended;
    ended.handle({EventKind::Terminate}, w, music);
    EXPECT_TRUE(ended.quit);
}

TEST_F(FrameLoopTest, TheWinScreenKeepsTheMusicPaused) {
    press(Key::P);
    loop.keyUp(Key::P);
    press(Key::P);  // resumed by p on the win screen
    music.log.clear();
    loop.keepMusicPausedOnWin(music);
    EXPECT_EQ(music.log, "pause ");
}

// The angles the free camera gathered wait unchanged through the other two cameras.
TEST_F(FrameLoopTest, MouseTurnsOnlyTheFreeCamera) {
    struct Case {
        CameraMode mode;
        int xrel, yrel;
        float yaw, pitch;  // after the motion
    } cases[] = {
        {CameraMode::Side, 10, 5, 0, 0},   {CameraMode::Behind, 10, 5, 0, 0},  {CameraMode::Free, 10, 5, 10, 5},
        {CameraMode::Free, -3, 2, 7, 7},   {CameraMode::Side, 100, 100, 7, 7}, {CameraMode::Behind, -50, 9, 7, 7},
        {CameraMode::Free, 0, -10, 7, -3},
    };
    for (const Case& c : cases) {
        while (loop.settings.cameraMode != c.mode) {
            press(Key::V);
            loop.keyUp(Key::V);
        }
        loop.handle({EventKind::MouseMotion, Key::Other, c.xrel, c.yrel}, w, music);
        EXPECT_EQ(loop.settings.yaw, c.yaw) << "camera " << static_cast<int>(c.mode) << " after " << c.xrel;
        EXPECT_EQ(loop.settings.pitch, c.pitch) << "camera " << static_cast<int>(c.mode) << " after " << c.yrel;
    }
}

TEST_F(FrameLoopTest, RestartKeepsTheSettings) {
    press(Key::O);  // speed 2
    press(Key::V);
    press(Key::P);
    w.distance = 123;
    w.dt = 0.02f;
    w.player->y = 4;
    w.player->angle = 90;
    w.player->spinning = true;
    music.log.clear();
    press(Key::R);
    EXPECT_EQ(music.log, "rewind ");
    EXPECT_EQ(w.distance, 0.0f);
    EXPECT_EQ(w.dt, 0.0f);
    EXPECT_EQ(w.player->y, 0.5f * kPlayerSize);
    EXPECT_EQ(w.player->angle, 0.0f);
    EXPECT_FALSE(w.player->spinning);
    EXPECT_EQ(w.player->jumpSpeed, kJumpSpeed);
    EXPECT_EQ(w.player->speedFactor, kSpeedTable[2]);
    EXPECT_EQ(w.speedFactor, kSpeedTable[2]);
    EXPECT_EQ(loop.settings.cameraMode, CameraMode::Behind);
    EXPECT_TRUE(loop.paused);
    EXPECT_EQ(w.bucket(93).size(), 4u);
}

TEST_F(FrameLoopTest, DeathRestartsAfterTheFrame) {
    w.distance = 37;  // running into the first spikes
    w.dt = 1.0f / 60;
    loop.advance(w, music);
    EXPECT_TRUE(w.dead);
    music.log.clear();
    loop.restartIfDead(w, music);
    EXPECT_FALSE(w.dead);
    EXPECT_EQ(w.distance, 0.0f);
    EXPECT_EQ(music.log, "rewind ");
}

TEST(FrameLoop, FrameTimeIsWholeMicrosecondsInSeconds) {
    EXPECT_FLOAT_EQ(frameSeconds(16666999), 0.016666f);
    EXPECT_EQ(frameSeconds(999), 0.0f);
    EXPECT_FLOAT_EQ(frameSeconds(2000000000), 2.0f);
    World w;
    FrameLoop().recordFrameTime(w, 16666999);
    EXPECT_EQ(w.dt, frameSeconds(16666999));
}

TEST(FrameLoop, OnlyAReturnKeyEventStartsTheRunFromTheMenu) {
    struct Case {
        Event event;
        MenuAnswer answer;
    } cases[] = {
        {{EventKind::KeyDown, Key::Return}, MenuAnswer::Play},
        {{EventKind::KeyUp, Key::Return}, MenuAnswer::Play},  // a release counts as well
        {{EventKind::Close}, MenuAnswer::Stay},               // the window cannot be closed from the menu
        {{EventKind::Close, Key::Return}, MenuAnswer::Stay},
        {{EventKind::Terminate}, MenuAnswer::End},  // but the system can end the program
        {{EventKind::Exposed}, MenuAnswer::Redraw},
        {{EventKind::Exposed, Key::Return}, MenuAnswer::Redraw},
        {{EventKind::MouseMotion, Key::Return, 5, 5}, MenuAnswer::Stay},
        {{EventKind::Other, Key::Return}, MenuAnswer::Stay},
        {{EventKind::KeyDown, Key::Escape}, MenuAnswer::Stay},
        {{EventKind::KeyUp, Key::Q}, MenuAnswer::Stay},
        {{EventKind::KeyDown, Key::Space}, MenuAnswer::Stay},
        {{EventKind::KeyDown, Key::Other}, MenuAnswer::Stay},
    };
    for (const Case& c : cases)
        EXPECT_EQ(menuAnswer(c.event), c.answer)
            << "kind " << static_cast<int>(c.event.kind) << " key " << static_cast<int>(c.event.key);
}

// Paused or won, nothing on screen changes until an event comes; running, the world moves.
TEST_F(FrameLoopTest, PausedAndWonFramesAreStill) {
    EXPECT_FALSE(loop.still(w));
    press(Key::P);
    EXPECT_TRUE(loop.still(w));
    loop.keyUp(Key::P);
    press(Key::P);
    EXPECT_FALSE(loop.still(w));
    w.distance = World::kEndDistance;
    EXPECT_FALSE(loop.still(w));
    w.distance = World::kEndDistance + 0.001f;
    EXPECT_TRUE(loop.still(w));
    press(Key::R);
    EXPECT_FALSE(loop.still(w));
}
