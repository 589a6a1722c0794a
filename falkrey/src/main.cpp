// Hexabound 3D: start-up, the frame loop and the window system's events.
#include <SDL.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <iostream>
#include <memory>

#include "Assets.h"
#include "Game.h"
#include "Model.h"
#include "PieceSet.h"
#include "Scene.h"
#include "Screens.h"
#include "SoundEngine.h"
#include "StartDirectory.h"
#include "Textures.h"
#include "Tuning.h"

namespace {

struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

// Asks SDL for drivers that show a window unless the person chose one: without a display it
// would otherwise fall back to an offscreen driver and play to nobody.
void preferWindowedVideo() {
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    // Override: SDL would otherwise take an empty SDL_VIDEODRIVER over the hint.
    if (!chosen || !*chosen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_OVERRIDE);
}

// The window system and a 640 x 480 window with its GL context; false after writing why.
bool openWindow(Window& w) {
    preferWindowedVideo();
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::cerr << "No se pudo iniciar SDL: " << SDL_GetError() << std::endl;
        return false;
    }
    w.window = SDL_CreateWindow("Hexabound 3D", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    w.context = w.window ? SDL_GL_CreateContext(w.window) : nullptr;
    if (!w.context) {
        std::cerr << "No se pudo crear la ventana: " << SDL_GetError() << std::endl;
        if (w.window) SDL_DestroyWindow(w.window);
        w.window = nullptr;
        return false;
    }
    return true;
}

// The window first, then the music, then the window system.
void shutDown(Window& w, std::unique_ptr<SoundEngine>& sound) {
    if (w.context) SDL_GL_DeleteContext(w.context);
    if (w.window) SDL_DestroyWindow(w.window);
    sound.reset();
    SDL_Quit();
}

void setProjection() {
    glClearColor(0, 0, 0, 1);
    glMatrixMode(GL_PROJECTION);
    gluPerspective(45, 640.0f / 480.0f, 0.1, 100);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_MODELVIEW);
}

void clearFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
}

// Sleeps until an event is queued, and leaves it there for the frame to handle. After a while
// without one it returns all the same, so that a picture the window system lost without saying
// so is not stale for long. It sleeps in SDL_Delay steps rather than in SDL's own wait, so that
// a clock that only sleeps advance (the frames tool's) still reaches the end of the wait.
void waitForEvent() {
    const Uint32 kPollMillis = 10, kRedrawMillis = 5000;
    const Uint32 start = SDL_GetTicks();
    while (!SDL_PollEvent(nullptr) && SDL_GetTicks() - start < kRedrawMillis) SDL_Delay(kPollMillis);
}

// A playing frame's clear, once its camera is set: every pixel is drawn over when the sky's
// back wall fills the view, and then the colour clear would only be written over.
void clearPlayFrame(bool filled) {
    glClear(skyCoversWindow(filled) ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Everything the playing frame needs to draw.
struct PlayScene {
    PieceSet& pieces;
    const Textures& textures;
    unsigned modelList;
    GlPainter painter;
};

void playFrame(Game& game, PlayScene& scene) {
    Settings& s = game.settings;
    const Runner& r = game.runner;
    playStep(game, scene.pieces);
    setRenderModes(s);
    turnCamera(game);
    glLoadIdentity();
    lookAt(placeCamera(game));
    clearPlayFrame(!s.wireframe);
    setLight(s);
    const SceneTextures t = sceneTextures(clearTexturesInWireframe(s), scene.textures);
    enableLighting(s);
    scene.painter.planSky(!s.wireframe);
    scene.pieces.draw(scene.painter, t.galaxy, t.floor, t.block, s.textures);
    scene.painter.endPieces();
    rollRunner(game);
    drawRunner(r.spin, s.textures, t.cube, t.wall, r.x, r.y);
    drawModel(scene.modelList);
    scene.painter.drawSky();
    endScene(s);
    drawProgressBar(scene.textures.bar, scene.textures.cube, r.x);
}

void runState(Game& game, PlayScene& scene) {
    if (game.state == Screen::Playing) {
        playFrame(game, scene);
        return;
    }
    clearFrame();
    if (game.state == Screen::Win) winFrame(game);
    showScreen(game.state, game.settings, scene.textures);
}

Key keyOf(SDL_Keycode k) {
    switch (k) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_LEFT: return Key::Left;
    case SDLK_k: return Key::K;
    case SDLK_l: return Key::L;
    case SDLK_p: return Key::P;
    case SDLK_q: return Key::Q;
    case SDLK_r: return Key::R;
    case SDLK_v: return Key::V;
    default: return Key::Other;
    }
}

// The event as the game sees it; false for events it ignores.
bool toInput(const SDL_Event& e, Input& in) {
    using Kind = Input::Kind;
    switch (e.type) {
    case SDL_QUIT: in = {Kind::Quit}; return true;
    case SDL_KEYDOWN: in = {Kind::KeyDown, keyOf(e.key.keysym.sym)}; return true;
    case SDL_KEYUP: in = {Kind::KeyUp, keyOf(e.key.keysym.sym)}; return true;
    case SDL_MOUSEBUTTONDOWN: in = {Kind::MouseDown, Key::Other, float(e.button.x), float(e.button.y)}; return true;
    case SDL_MOUSEBUTTONUP: in = {Kind::MouseUp}; return true;
    default: return false;
    }
}

void playMusic(SoundEngine* sound, Music music) {
    if (!sound) return;
    if (music == Music::PlayLoop) sound->playLooped(assets::kMusicFile);
    if (music == Music::StopAll) sound->stopAll();
}

// Every pending event; whether there was any. Those the game ignores count too: an expose, a
// resize or a return from minimised asks for the picture again.
bool handleEvents(Game& game, SoundEngine* sound) {
    SDL_Event event;
    bool any = false;
    while (SDL_PollEvent(&event)) {
        any = true;
        Input input{Input::Kind::Quit};
        if (toInput(event, input)) playMusic(sound, handleEvent(game, input));
    }
    return any;
}

// Sleeps out the rest of a frame of at least tuning::kFrameMillis.
void pace(Uint32 frameStart) {
    const Uint32 elapsed = SDL_GetTicks() - frameStart;
    if (elapsed < tuning::kFrameMillis) SDL_Delay(tuning::kFrameMillis - elapsed);
}

}  // namespace

int main() {
    hexabound::reportWrongDirectory("falkrey", assets::kObstacleFile);
    // The music engine comes first; without an audio device the game runs silently.
    std::unique_ptr<SoundEngine> sound = SoundEngine::create();

    Window window;
    if (!openWindow(window)) {
        shutDown(window, sound);
        return 1;
    }
    setProjection();
    const Textures textures = loadTextures();
    auto pieces = std::make_unique<PieceSet>(assets::kObstacleFile);
    if (!pieces->ok()) {
        shutDown(window, sound);
        return 1;
    }
    const unsigned modelList = glGenLists(1);
    buildModelList(modelList);

    Game game;
    PlayScene scene{*pieces, textures, modelList, {}};
    bool redraw = true;  // nothing is on the window yet
    while (!game.quit) {
        // The same picture again would change nothing: a still screen waits for input instead.
        if (!redraw) waitForEvent();
        const Uint32 frameStart = SDL_GetTicks();
        checkWin(game);
        runState(game, scene);
        redraw = nextFrameMayDiffer(game, handleEvents(game, sound.get()));
        SDL_GL_SwapWindow(window.window);
        pace(frameStart);
    }

    shutDown(window, sound);
    pieces.reset();
    return 0;
}
