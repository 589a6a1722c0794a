#include "Events.h"

#include "Level.h"

namespace {

void switchLevel(GameState& s, int level, Music& music) {
    s.level = level;
    stopMusic(s, music);
    rebuildLevel(s, music);
}

void mousePressed(GameState& s, const Input& in) {
    if (in.rightDown) {
        s.camera.rotating = true;
        s.camera.preset = 1;
    }
}

EventEffect keyPressed(GameState& s, Key key, Music& music) {
    switch (key) {
    case Key::Escape:
    case Key::P:
        s.paused = true;
        s.running = false;
        return EventEffect::OpenPauseMenu;
    case Key::Space:
        if (!s.jumping) {
            s.jumping = true;
            s.running = false;
        }
        break;
    case Key::One: switchLevel(s, 1, music); break;
    case Key::Two: switchLevel(s, 2, music); break;
    case Key::C: s.settings.lightingOn = !s.settings.lightingOn; return EventEffect::LightingChanged;
    case Key::I: s.settings.flatShading = !s.settings.flatShading; break;
    case Key::N: s.collisionsOn = !s.collisionsOn; break;
    case Key::Q: s.quit = true; break;
    case Key::T: s.settings.texturesOn = !s.settings.texturesOn; break;
    case Key::V: nextPreset(s.camera); break;
    case Key::W: s.settings.wireframe = !s.settings.wireframe; break;
    case Key::Z: s.settings.lightMode = next(s.settings.lightMode); break;
    case Key::Other: break;
    }
    return EventEffect::None;
}

}  // namespace

EventEffect handleEvent(GameState& s, const Input& in, Music& music) {
    switch (in.type) {
    case Input::Type::KeyDown: return keyPressed(s, in.key, music);
    case Input::Type::MouseDown: mousePressed(s, in); break;
    case Input::Type::MouseUp: s.camera.rotating = false; break;
    case Input::Type::Wheel:
        if (in.wheelY == 0) mousePressed(s, in);
        else wheel(s.camera, in.wheelY);
        break;
    case Input::Type::Motion:
        if (s.camera.rotating) orbit(s.camera, in.xrel, in.yrel);
        break;
    case Input::Type::Close:
        stopMusic(s, music);
        releaseLevel(s, music);
        s.quit = true;
        break;
    case Input::Type::Uncovered:
    case Input::Type::Other: break;
    }
    return EventEffect::None;
}
