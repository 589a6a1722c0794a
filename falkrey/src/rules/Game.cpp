#include "Game.h"

#include <algorithm>
#include <cmath>

#include "PieceSet.h"

namespace {

bool inRun(const Game& g) { return g.state == Screen::Playing || g.state == Screen::Win; }

bool orbiting(const Game& g) { return inRun(g) && g.cameraMode == CameraMode::Orbit; }

Music act(Game& game, MenuAction action) {
    switch (action) {
    case MenuAction::Play: game.state = Screen::Playing; return Music::PlayLoop;
    case MenuAction::Settings: game.state = Screen::Settings; return Music::StopAll;
    case MenuAction::Quit: game.quit = true; return Music::None;
    case MenuAction::MainMenu: game.state = Screen::MainMenu; return Music::StopAll;
    case MenuAction::Pause: game.state = Screen::Pause; return Music::StopAll;
    }
    return Music::None;
}

CameraMode nextCameraMode(CameraMode mode) {
    switch (mode) {
    case CameraMode::Side: return CameraMode::Behind;
    case CameraMode::Behind: return CameraMode::Orbit;
    case CameraMode::Orbit: return CameraMode::Side;
    }
    return CameraMode::Side;
}

Music keyDown(Game& game, Key key) {
    switch (key) {
    case Key::Escape: game.quit = true; break;
    case Key::Space:  // jumps in the next playing frame
        if (game.runner.jumpState == JumpState::OnGround) game.runner.jumpState = JumpState::Jumping;
        break;
    case Key::Right:
        if (orbiting(game)) game.turn = Turn::Right;
        break;
    case Key::Left:
        if (orbiting(game)) game.turn = Turn::Left;
        break;
    default: break;
    }
    return Music::None;
}

Music keyUp(Game& game, Key key) {
    Settings& s = game.settings;
    switch (key) {
    case Key::K: s.lightColour = nextLightColour(s.lightColour); break;
    case Key::L: s.lighting = !s.lighting; break;
    case Key::P:
        if (inRun(game)) game.state = Screen::Pause;
        break;
    case Key::Q:
        game.state = Screen::MainMenu;
        restartRun(game.runner);
        break;
    case Key::R: restartRun(game.runner); break;
    case Key::V:
        if (inRun(game)) game.cameraMode = nextCameraMode(game.cameraMode);
        break;
    default: break;
    }
    game.turn = Turn::None;  // releasing any key stops the orbit turning
    return Music::None;
}

Music mouseDown(Game& game, float x, float y) {
    if (orbiting(game)) {
        game.turn = x >= 300 ? Turn::Right : Turn::Left;
        return Music::None;
    }
    if (game.state == Screen::Playing) return Music::None;
    std::optional<MenuAction> hit = menuHit(game.state, x, y, game.settings);
    return hit ? act(game, *hit) : Music::None;
}

}  // namespace

Music handleEvent(Game& game, const Input& input) {
    switch (input.kind) {
    case Input::Kind::Quit: game.quit = true; return Music::None;
    case Input::Kind::KeyDown: return keyDown(game, input.key);
    case Input::Kind::KeyUp: return keyUp(game, input.key);
    case Input::Kind::MouseDown: return mouseDown(game, input.x, input.y);
    case Input::Kind::MouseUp: game.turn = Turn::None; return Music::None;
    }
    return Music::None;
}

void checkWin(Game& game) {
    if (game.runner.x > tuning::kWinX) game.state = Screen::Win;
}

void playStep(Game& game, PieceSet& pieces) {
    // Normally the probe already holds this position; after a restart it would still hold
    // the old one, and a block top there would lift the runner off the start.
    pieces.probeX = game.runner.x;
    pieces.probeY = game.runner.y;
    stepRunner(game.runner, tuning::speedOf(game.settings.fast), pieces);
    pieces.probeX = game.runner.x;
    pieces.probeY = game.runner.y;
    if (pieces.contact() == -1) restartRun(game.runner);
}

void rollRunner(Game& game) {
    advanceSpin(game.runner.spin, game.runner.jumpState, tuning::speedOf(game.settings.fast));
}

void winFrame(Game& game) { restartRun(game.runner); }

bool nextFrameMayDiffer(const Game& game, bool inputHandled) { return inputHandled || game.state == Screen::Playing; }

bool clearTexturesInWireframe(Settings& settings) {
    if (settings.textures && !settings.wireframe) return true;
    settings.textures = false;
    return false;
}

void turnCamera(Game& game) {
    if (game.cameraMode != CameraMode::Orbit) return;
    if (game.turn == Turn::Left) game.cameraAngle = static_cast<float>(game.cameraAngle - tuning::kOrbitStep);
    if (game.turn == Turn::Right) game.cameraAngle = static_cast<float>(game.cameraAngle + tuning::kOrbitStep);
}

Camera placeCamera(const Game& game) {
    const float x = game.runner.x, y = game.runner.y;
    switch (game.cameraMode) {
    case CameraMode::Behind: return {{x - 20.0, y + 4.0, 0}, {x, y + 4.0, 0}, {0, 1, 0}};
    case CameraMode::Orbit: {
        double a = game.cameraAngle;
        return {{x + 5 * std::sin(a), y, 5 * std::cos(a)}, {x, y, 0}, {0, 1, 0}};
    }
    case CameraMode::Side: break;
    }
    double h = std::max(3.0f, y);
    return {{x + 3.0, h, 12}, {x + 3.0, h, 0}, {0, 1, 0}};
}
