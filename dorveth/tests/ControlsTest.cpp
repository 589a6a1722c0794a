#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "Controls.h"
#include "FrameLoop.h"
#include "RecordedMusic.h"
#include "World.h"

namespace {

// Everything a key of the run can change, as one comparable text.
std::string stateOf(const FrameLoop& l, const World& w, const RecordedMusic& m) {
    std::ostringstream s;
    const Settings& c = l.settings;
    s << l.paused << c.textures << c.wireframe << l.quit << c.smoothShading << static_cast<int>(c.cameraMode)
      << c.lightIndex << c.speedIndex << " " << w.speedFactor << " " << w.player->verticalSpeed << " "
      << w.player->canJump << " " << w.distance << " " << m.log;
    return s.str();
}

Event keyDown(Key k) {
    Event e;
    e.kind = EventKind::KeyDown;
    e.key = k;
    return e;
}

constexpr Key kEveryKey[] = {Key::Return, Key::Escape, Key::Q, Key::Space, Key::R, Key::V,    Key::L,
                             Key::W,      Key::T,      Key::F, Key::P,     Key::O, Key::Other};

}  // namespace

// The start picture names exactly the keys that leave the start screen.
TEST(Controls, TheStartScreenListsWhatWorksThere) {
    std::set<Key> listed;
    for (const KeyHelp& h : kStartScreenKeys) {
        listed.insert(h.key);
        EXPECT_EQ(menuAnswer(keyDown(h.key)), MenuAnswer::Play) << h.label;
    }
    for (Key k : kEveryKey) {
        if (!listed.count(k)) {
            EXPECT_EQ(menuAnswer(keyDown(k)), MenuAnswer::Stay) << static_cast<int>(k) << " works but is not listed";
        }
    }
}

// Every key listed for the run does something in a run, and none of them on the start screen.
TEST(Controls, EveryPlayingKeyActsInTheRun) {
    for (const KeyHelp& h : kPlayingKeys) {
        World w;
        FrameLoop loop;
        RecordedMusic music;
        w.dt = 0.05f;
        for (int i = 0; i < 3; ++i) w.player->update(w);  // standing, so that a jump can start
        w.dt = 0.0f;
        const std::string before = stateOf(loop, w, music);
        loop.handle(keyDown(h.key), w, music);
        EXPECT_NE(stateOf(loop, w, music), before) << h.label << " (" << h.action << ") does nothing";
        EXPECT_EQ(menuAnswer(keyDown(h.key)), MenuAnswer::Stay) << h.label;
    }
}

// What each key of the run does, running and paused alike (the win screen answers the same
// keys through the same handler): the one change it makes and nothing else.
TEST(Controls, EachKeyDoesItsOwnThingRunningAndPaused) {
    struct Case {
        Key key;
        std::function<void(FrameLoop&, World&, RecordedMusic&)> want;
    } cases[] = {
        {Key::Escape, [](FrameLoop& l, World&, RecordedMusic&) { l.quit = true; }},
        {Key::Q, [](FrameLoop& l, World&, RecordedMusic&) { l.quit = true; }},
        {Key::Space,
         [](FrameLoop&, World& w, RecordedMusic&) {
             w.player->verticalSpeed = w.player->jumpSpeed;
             w.player->canJump = false;
         }},
        {Key::R,
         [](FrameLoop&, World& w, RecordedMusic& m) {
             m.log += "rewind ";
             w.distance = 0;
             w.newPlayer();
         }},
        {Key::V, [](FrameLoop& l, World&, RecordedMusic&) { l.settings.cameraMode = CameraMode::Behind; }},
        {Key::L, [](FrameLoop& l, World&, RecordedMusic&) { l.settings.lightIndex = 1; }},
        {Key::W, [](FrameLoop& l, World&, RecordedMusic&) { l.settings.wireframe = true; }},
        {Key::T, [](FrameLoop& l, World&, RecordedMusic&) { l.settings.textures = false; }},
        {Key::F, [](FrameLoop& l, World&, RecordedMusic&) { l.settings.smoothShading = true; }},
        {Key::P,
         [](FrameLoop& l, World&, RecordedMusic& m) {
             m.log += l.paused ? "resume " : "pause ";
             l.paused = !l.paused;
         }},
        {Key::O,
         [](FrameLoop& l, World& w, RecordedMusic&) {
             l.settings.speedIndex = 2;
             w.speedFactor = kSpeedTable[2];
         }},
        {Key::Return, [](FrameLoop&, World&, RecordedMusic&) {}},
        {Key::Other, [](FrameLoop&, World&, RecordedMusic&) {}},
    };
    for (bool paused : {false, true})
        for (const Case& c : cases) {
            World w[2];
            FrameLoop loop[2];
            RecordedMusic music[2];
            for (int i = 0; i < 2; ++i) {
                w[i].dt = 0.05f;
                for (int f = 0; f < 3; ++f) w[i].player->update(w[i]);  // standing, so that a jump can start
                w[i].dt = 0.0f;
                w[i].distance = 100;
                if (paused) {
                    loop[i].keyDown(Key::P, w[i], music[i]);
                    loop[i].keyUp(Key::P);
                }
            }
            loop[0].handle(keyDown(c.key), w[0], music[0]);
            c.want(loop[1], w[1], music[1]);
            EXPECT_EQ(stateOf(loop[0], w[0], music[0]), stateOf(loop[1], w[1], music[1]))
                << "key " << static_cast<int>(c.key) << (paused ? " paused" : " running");
            EXPECT_EQ(w[0].player->speedFactor, w[0].speedFactor) << "key " << static_cast<int>(c.key);
        }
}
