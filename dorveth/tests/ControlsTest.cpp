#include <gtest/gtest.h>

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
      << w.player->canJump << " " << m.log;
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
        EXPECT_TRUE(endsMenu(keyDown(h.key))) << h.label;
    }
    for (Key k : kEveryKey) {
        if (!listed.count(k)) {
            EXPECT_FALSE(endsMenu(keyDown(k))) << static_cast<int>(k) << " works but is not listed";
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
        EXPECT_FALSE(endsMenu(keyDown(h.key))) << h.label;
    }
}
