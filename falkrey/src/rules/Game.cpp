#include "Game.h"

#include <algorithm>
#include <cmath>

#include "PieceSet.h"

namespace {

bool inRun(const Game& g) { return g.state == kPlaying || g.state == kWin; }

Music act(Game& game, MenuAction action) {
    switch (action) {
    case kActionPlay: game.state = kPlaying; return Music::PlayLoop;
    case kActionSettings: game.state = kSettings; return Music::StopAll;
    case kActionQuit: game.quit = true; return Music::None;
    case kActionMainMenu: game.state = kMainMenu; return Music::StopAll;
    case kActionPause: game.state = kPause; return Music::StopAll;
    }
    return Music::None;
}

Music keyDown(Game& game, Key key) {
    switch (key) {
    case Key::Escape: game.quit = true; break;
    case Key::Space:
        if (game.runner.jumpState == 0) game.runner.jumpState = 1;  // jumps in the next playing frame
        break;
    case Key::Right:
        if (inRun(game) && game.cameraMode == 2) game.turn = 2;
        break;
    case Key::Left:
        if (inRun(game) && game.cameraMode == 2) game.turn = 1;
        break;
    default: break;
    }
    return Music::None;
}

Music keyUp(Game& game, Key key) {
    Settings& s = game.settings;
    switch (key) {
    case Key::K: s.lightColour = (s.lightColour + 1) % 4; break;
    case Key::L: s.lighting = !s.lighting; break;
    case Key::P:
        if (inRun(game)) game.state = kPause;
        break;
    case Key::Q:
        game.state = kMainMenu;
        restartRun(game.runner);
        break;
    case Key::R: restartRun(game.runner); break;
    case Key::V:
        if (inRun(game)) game.cameraMode = (game.cameraMode + 1) % 3;
        break;
    default: break;
    }
    game.turn = 0;  // releasing any key stops the orbit turning
    return Music::None;
}

Music mouseDown(Game& game, float x, float y) {
    if (inRun(game) && game.cameraMode == 2) {
        game.turn = x >= 300 ? 2 : 1;
        return Music::None;
    }
    if (game.state == kPlaying) return Music::None;
    std::optional<MenuAction> hit = menuHit(game.state, x, y, game.settings);
    return hit ? act(game, *hit) : Music::None;
}

}  // namespace

Music handleEvent(Game& game, const Input& input) {
    switch (input.kind) {
    case Input::Quit: game.quit = true; return Music::None;
    case Input::KeyDown: return keyDown(game, input.key);
    case Input::KeyUp: return keyUp(game, input.key);
    case Input::MouseDown: return mouseDown(game, input.x, input.y);
    case Input::MouseUp: game.turn = 0; return Music::None;
    }
    return Music::None;
}

void checkWin(Game& game) {
    if (game.runner.x > kWinX) game.state = kWin;
}

void playStep(Game& game, PieceSet& pieces) {
    // Normally the probe already holds this position; after a restart it would still hold
    // the old one, and a block top there would lift the runner off the start.
    pieces.probeX = game.runner.x;
    pieces.probeY = game.runner.y;
    stepRunner(game.runner, game.settings.fast, pieces);
    pieces.probeX = game.runner.x;
    pieces.probeY = game.runner.y;
    if (pieces.contact() == -1) restartRun(game.runner);
}

void winFrame(Game& game) { restartRun(game.runner); }

bool texturesThisFrame(Settings& settings) {
    if (settings.textures && !settings.wireframe) return true;
    settings.textures = false;
    return false;
}

Camera placeCamera(Game& game) {
    const float x = game.runner.x, y = game.runner.y;
    switch (game.cameraMode) {
    case 1: return {{x - 20.0, y + 4.0, 0}, {x, y + 4.0, 0}, {0, 1, 0}};
    case 2: {
        if (game.turn == 1) game.cameraAngle = static_cast<float>(game.cameraAngle - 0.05);
        if (game.turn == 2) game.cameraAngle = static_cast<float>(game.cameraAngle + 0.05);
        double a = game.cameraAngle;
        return {{x + 5 * std::sin(a), y, 5 * std::cos(a)}, {x, y, 0}, {0, 1, 0}};
    }
    default: {
        double h = std::max(3.0f, y);
        return {{x + 3.0, h, 12}, {x + 3.0, h, 0}, {0, 1, 0}};
    }
    }
}

const float* lightDiffuse(int lightColour) {
    static const float colours[4][4] = {
        {1, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    return colours[((lightColour % 4) + 4) % 4];
}
