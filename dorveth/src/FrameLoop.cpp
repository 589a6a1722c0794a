/*
 * Turns key presses, mouse motion and frame steps into changes to the world, its player, the music
 * and the loop's own settings. keyDown and keyUp share the latches, which make a held key toggle
 * once. advance moves a frame on and settle restarts a run that has ended in death.
 */
#include "FrameLoop.h"

#include "World.h"

float frameSeconds(int64_t nanoseconds) {
    // Whole microseconds, rounded towards zero: 16,666,999 ns gives 0.016666 s, and anything under
    // 1000 ns gives 0.
    const int64_t micros = nanoseconds / 1000;
    return static_cast<float>(static_cast<double>(micros) / 1000000.0);
}

void restartRun(World& world, MusicControl& music) {
    music.rewind();
    world.distance = 0.0f;
    world.dt = 0.0f;
    world.newPlayer();
    world.dead = false;
}

bool& FrameLoop::latch(Key key) {
    switch (key) {
    case Key::V: return latches_[0];
    case Key::L: return latches_[1];
    case Key::W: return latches_[2];
    case Key::T: return latches_[3];
    case Key::F: return latches_[4];
    case Key::P: return latches_[5];
    case Key::O: return latches_[6];
    // Keys without a latch share a slot cleared at each call, so they read as released and what is
    // written to it is lost.
    default: noLatch_ = false; return noLatch_;
    }
}

void FrameLoop::keyDown(Key key, World& world, MusicControl& music) {
    switch (key) {
    case Key::Escape:
    case Key::Q: quit = true; return;
    case Key::Space: world.player->jump(); return;
    case Key::R: restartRun(world, music); return;
    case Key::V: case Key::L: case Key::W: case Key::T: case Key::F: case Key::P: case Key::O: break;
    default: return;
    }
    bool& held = latch(key);
    // Key repeat arrives as further key-down events; they are dropped until keyUp clears the
    // latch.
    if (held) return;
    held = true;
    switch (key) {
    case Key::V: cameraMode = (cameraMode + 1) % 3; break;
    case Key::L: lightIndex = (lightIndex + 1) % 3; break;
    case Key::W: wireframe = !wireframe; break;
    case Key::T: textures = !textures; break;
    case Key::F: smoothShading = !smoothShading; break;
    case Key::P:
        if (paused) music.resume(); else music.pause();
        paused = !paused;
        break;
    case Key::O:
        speedIndex = (speedIndex + 1) % 3;
        // Both hold their own copy of the factor, so they must change together.
        world.speedFactor = kSpeedTable[speedIndex];
        world.player->speedFactor = kSpeedTable[speedIndex];
        break;
    default: break;
    }
}

void FrameLoop::keyUp(Key key) { latch(key) = false; }

void FrameLoop::mouseMotion(int xrel, int yrel) {
    if (cameraMode != 2) return;
    yaw += static_cast<float>(xrel);
    pitch += static_cast<float>(yrel);
}

void FrameLoop::advance(World& world, MusicControl& music) {
    // A paused frame still runs the steps below, but with no time passing.
    if (paused) world.dt = 0.0f;
    else music.resume();
    // The distance moves first, so the player's update sees the new one.
    world.distance = world.nextDistance();
    world.player->update(world);
}

void FrameLoop::settle(World& world, MusicControl& music) {
    if (world.dead) restartRun(world, music);
}
