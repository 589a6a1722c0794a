// The fixed level can be won: a run with a fixed frame time and a jump at each of
// these distances reaches the end without a death.
#include <gtest/gtest.h>

#include "FrameLoop.h"
#include "World.h"

namespace {

struct SilentMusic : MusicControl {
    void pause() override {}
    void resume() override {}
    void rewind() override {}
};

const float kJumpAt[] = {34.1f,  58.1f,  70.9f,  92.2f,  126.4f, 147.1f, 171.4f, 180.6f,
                         242.1f, 266.1f, 279.0f, 300.1f, 334.4f, 355.1f, 379.3f, 388.6f};

// Frames run until the win (distance past 450) or a death; returns the distance reached.
float play(float dt, float speedFactor, bool& died) {
    World w;
    w.speedFactor = speedFactor;
    w.player->speedFactor = speedFactor;
    FrameLoop loop;
    SilentMusic music;
    size_t next = 0;
    died = false;
    for (int frame = 0; frame < 200000 && !w.won(); ++frame) {
        if (next < std::size(kJumpAt) && w.distance >= kJumpAt[next]) {
            loop.keyDown(Key::Space, w, music);
            ++next;
        }
        w.dt = dt;
        loop.advance(w, music);
        if (w.dead) {
            died = true;
            return w.distance;
        }
    }
    return w.distance;
}

}  // namespace

TEST(PlayThrough, TheLevelCanBeWon) {
    for (float dt : {1.0f / 30, 1.0f / 60, 1.0f / 144, 1.0f / 500}) {
        bool died = false;
        const float reached = play(dt, 1.0f, died);
        EXPECT_FALSE(died) << "died at " << reached << " with dt " << dt;
        EXPECT_GT(reached, 450.0f) << "dt " << dt;
    }
}

TEST(PlayThrough, SameJumpsWinAtEveryGameSpeed) {
    for (float factor : kSpeedTable) {
        bool died = false;
        const float reached = play(1.0f / 100, factor, died);
        EXPECT_FALSE(died) << "died at " << reached << " with speed " << factor;
        EXPECT_GT(reached, 450.0f);
    }
}

TEST(PlayThrough, WithoutJumpsTheFirstSpikesKill) {
    World w;
    w.dt = 1.0f / 60;
    FrameLoop loop;
    SilentMusic music;
    while (!w.dead && !w.won()) loop.advance(w, music);
    EXPECT_TRUE(w.dead);
    EXPECT_GT(w.distance, 35.0f);
    EXPECT_LT(w.distance, 38.0f);
}
