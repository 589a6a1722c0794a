#include "FrameLoop.h"

#include "World.h"

float frameSeconds(int64_t nanoseconds) {
    const int64_t micros = nanoseconds / 1000;
    return static_cast<float>(static_cast<double>(micros) / 1000000.0);
}

MenuAnswer menuAnswer(const Event& event) {
    switch (event.kind) {
    case EventKind::KeyDown:
    case EventKind::KeyUp: return event.key == Key::Return ? MenuAnswer::Play : MenuAnswer::Stay;
    case EventKind::Exposed: return MenuAnswer::Redraw;
    case EventKind::Terminate: return MenuAnswer::End;
    case EventKind::MouseMotion:
    case EventKind::Close:
    case EventKind::Other: break;
    }
    return MenuAnswer::Stay;
}

void restartRun(World& world, MusicControl& music) {
    music.rewind();
    world.distance = 0.0f;
    world.dt = 0.0f;
    world.newPlayer();
    world.dead = false;
}

void FrameLoop::handle(const Event& event, World& world, MusicControl& music) {
    switch (event.kind) {
    case EventKind::Close:
    case EventKind::Terminate: closeRequested(); break;
    case EventKind::KeyDown: keyDown(event.key, world, music); break;
    case EventKind::KeyUp: keyUp(event.key); break;
    case EventKind::MouseMotion: mouseMotion(event.xrel, event.yrel); break;
    case EventKind::Exposed:
    case EventKind::Other: break;
    }
}

int FrameLoop::latchIndex(Key key) {
    switch (key) {
    case Key::V: return 0;
    case Key::L: return 1;
    case Key::W: return 2;
    case Key::T: return 3;
    case Key::F: return 4;
    case Key::P: return 5;
    case Key::O: return 6;
    default: return -1;
    }
}

void FrameLoop::keyDown(Key key, World& world, MusicControl& music) {
    switch (key) {
    case Key::Escape:
    case Key::Q: quit = true; return;
    case Key::Space: world.player->jump(); return;
    case Key::R: restartRun(world, music); return;
    default: break;
    }
    const int latch = latchIndex(key);
    if (latch < 0 || latches_[latch]) return;
    latches_[latch] = true;
    switch (key) {
    case Key::V:
        settings.cameraMode = settings.cameraMode == CameraMode::Side     ? CameraMode::Behind
                              : settings.cameraMode == CameraMode::Behind ? CameraMode::Free
                                                                          : CameraMode::Side;
        break;
    case Key::L: settings.lightIndex = (settings.lightIndex + 1) % 3; break;
    case Key::W: settings.wireframe = !settings.wireframe; break;
    case Key::T: settings.textures = !settings.textures; break;
    case Key::F: settings.smoothShading = !settings.smoothShading; break;
    case Key::P:
        if (paused) music.resume();
        else music.pause();
        paused = !paused;
        break;
    case Key::O:
        settings.speedIndex = (settings.speedIndex + 1) % 3;
        world.speedFactor = kSpeedTable[settings.speedIndex];
        world.player->speedFactor = kSpeedTable[settings.speedIndex];
        break;
    default: break;
    }
}

void FrameLoop::keyUp(Key key) {
    const int latch = latchIndex(key);
    if (latch >= 0) latches_[latch] = false;
}

void FrameLoop::mouseMotion(int xrel, int yrel) {
    if (settings.cameraMode != CameraMode::Free) return;
    settings.yaw += static_cast<float>(xrel);
    settings.pitch += static_cast<float>(yrel);
}

void FrameLoop::advance(World& world, MusicControl& music) {
    if (paused) world.dt = 0.0f;
    else music.resume();
    world.distance = world.nextDistance();
    world.player->update(world);
}

void FrameLoop::restartIfDead(World& world, MusicControl& music) {
    if (world.dead) restartRun(world, music);
}

void FrameLoop::keepMusicPausedOnWin(MusicControl& music) { music.pause(); }

bool FrameLoop::still(const World& world) const { return paused || world.won(); }

void FrameLoop::recordFrameTime(World& world, int64_t nanoseconds) const { world.dt = frameSeconds(nanoseconds); }
