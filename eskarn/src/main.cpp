// Hexabound 3D QRT: start-up, the frame loop and the pause menu's loop.
#include <SDL.h>
#include <SDL_mixer.h>
#include <GL/gl.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "Assets.h"
#include "Events.h"
#include "Frame.h"
#include "GameState.h"
#include "Level.h"
#include "Lighting.h"
#include "Lights.h"
#include "MixerMusic.h"
#include "Models.h"
#include "Overlays.h"
#include "PauseMenu.h"
#include "Physics.h"
#include "StartDirectory.h"
#include "Scene.h"
#include "Textures.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
// The still pause menu sleeps until an event comes, waking now and then all the same.
constexpr int kPauseWakeMs = 1000;

int64_t clockNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Key keyOf(SDL_Keycode k) {
    switch (k) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_p: return Key::P;
    case SDLK_SPACE: return Key::Space;
    case SDLK_1: return Key::One;
    case SDLK_2: return Key::Two;
    case SDLK_c: return Key::C;
    case SDLK_i: return Key::I;
    case SDLK_n: return Key::N;
    case SDLK_q: return Key::Q;
    case SDLK_t: return Key::T;
    case SDLK_v: return Key::V;
    case SDLK_w: return Key::W;
    case SDLK_z: return Key::Z;
    default: return Key::Other;
    }
}

Input toInput(const SDL_Event& e) {
    Input in;
    switch (e.type) {
    case SDL_QUIT: in.type = Input::Type::Close; break;
    case SDL_KEYDOWN:
        in.type = Input::Type::KeyDown;
        in.key = keyOf(e.key.keysym.sym);
        break;
    case SDL_MOUSEBUTTONDOWN:
        in.type = Input::Type::MouseDown;
        in.x = e.button.x;
        in.y = e.button.y;
        in.rightDown = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_RMASK) != 0;
        break;
    case SDL_MOUSEBUTTONUP: in.type = Input::Type::MouseUp; break;
    case SDL_MOUSEWHEEL:
        in.type = Input::Type::Wheel;
        in.wheelY = e.wheel.y;
        in.rightDown = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_RMASK) != 0;
        break;
    case SDL_MOUSEMOTION:
        in.type = Input::Type::Motion;
        in.xrel = e.motion.xrel;
        in.yrel = e.motion.yrel;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: in.type = Input::Type::Uncovered; break;
        default: break;
        }
        break;
    default: break;
    }
    return in;
}

struct Game {
    SDL_Window* window = nullptr;
    GameState state;
    MixerMusic music;
    TextureNames textures{};
    ModelLists models{};
};

// Asks SDL for drivers that open a real window unless the person chose one.
void preferWindowedVideo() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // Override: SDL would otherwise take an empty SDL_VIDEODRIVER over the hint.
    if (!chosen || !*chosen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_OVERRIDE);
}

void setUpProjection() {
    glClearColor(0, 0, 0, 1);
    loadPerspective();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
}

void drawPanelFrame(Game& g, int w, int h) {
    beginPanelFrame(w, h);
    drawSettingsPanel(g.state.settings, g.textures, w, h);
}

// Waits for the next event, then handles it and every other pending one; true when the panel
// must be drawn again.
bool waitAndHandlePauseEvents(Game& g) {
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, kPauseWakeMs)) return false;
    bool redraw = false;
    do {
        redraw = pauseEvent(g.state, toInput(e), g.music) || redraw;
    } while (SDL_PollEvent(&e));
    return redraw;
}

// Blocks until Escape or P resumes the game or the window is closed. The panel is drawn when
// it is entered and again only when an event changes it or uncovers the window.
void runPauseMenu(Game& g) {
    const HeldRun held = holdRun(g.state);
    int w = 0, h = 0;
    SDL_GetWindowSize(g.window, &w, &h);
    g.music.pause();
    int64_t previousPauseLoop = clockNow();
    bool redraw = true;
    while (g.state.paused) {
        if (redraw) {
            drawPanelFrame(g, w, h);
            SDL_GL_SwapWindow(g.window);
        }
        redraw = waitAndHandlePauseEvents(g);
        accumulatePauseTime(g.state, clockNow(), previousPauseLoop);
    }
    loadPerspective();
    leavePauseMenu(g.state, held);
}

void handleEvents(Game& g) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (handleEvent(g.state, toInput(e), g.music)) {
        case EventEffect::OpenPauseMenu: runPauseMenu(g); break;
        case EventEffect::LightingChanged: applyLightingSwitch(g.state.settings); break;
        case EventEffect::None: break;
        }
    }
}

void drawProgress(Game& g) {
    int w = 0, h = 0;
    SDL_GetWindowSize(g.window, &w, &h);
    drawProgressBar(g.state, g.textures, w, h);
}

// One frame of the running game.
void frame(Game& g) {
    GameState& s = g.state;
    if (s.paused) return;
    startMusicIfNeeded(s, g.music);
    const float dt = timeStep(s, clockNow());
    clearAndPlaceCamera(s.camera);
    applyLights(setupLights(s));
    scrollWorld(s, dt);
    if (s.collisionsOn) collisionStep(s, g.music);
    if (s.jumping) jumpStep(s, dt);
    applyRenderSwitches(s.settings);
    chooseSpeed(s);
    updateProgress(s);
    drawScene(s, g.textures, g.models);
    drawProgress(g);
    handleEvents(g);
    SDL_Delay(frameDelay(dt));
    finishLevel(s, g.music);
    SDL_GL_SwapWindow(g.window);
}

}  // namespace

int main() {
    hexabound::reportWrongDirectory("eskarn", kTextureFiles[0]);
    preferWindowedVideo();
    if (SDL_Init(SDL_INIT_VIDEO) < 0 || SDL_Init(SDL_INIT_AUDIO) < 0) {
        std::cerr << "No se pudo iniciar SDL: " << SDL_GetError() << std::endl;
        return 1;
    }
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 4096) == -1) {
        std::cerr << "No se pudo abrir ningún dispositivo de audio: " << Mix_GetError() << std::endl;
        SDL_Quit();
        return -1;
    }
    Game g;
    g.window = SDL_CreateWindow("Hexabound 3D QRT", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = g.window ? SDL_GL_CreateContext(g.window) : nullptr;
    if (!context) {
        std::cerr << "No se pudo crear la ventana: " << SDL_GetError() << std::endl;
        if (g.window) SDL_DestroyWindow(g.window);
        Mix_CloseAudio();
        SDL_Quit();
        return 1;
    }

    setUpProjection();
    g.textures = loadTextures();
    startClockAndSwitches(g.state, clockNow());
    g.models = loadModels();
    buildLevel(g.state, g.music);

    while (!g.state.quit) frame(g);

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(g.window);
    g.music.close();
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
