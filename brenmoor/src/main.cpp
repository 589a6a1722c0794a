// Entry point: the window, the frame loop of the three screens and the shut-down.
#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Assets.h"
#include "Course.h"
#include "GlMenuPainter.h"
#include "GlScenePainter.h"
#include "GlView.h"
#include "HudDraw.h"
#include "LoopState.h"
#include "MainMenu.h"
#include "ObjLoader.h"
#include "Runner.h"
#include "Scenery.h"
#include "SettingsMenu.h"
#include "Texture.h"

namespace {

// Everything the loop works on, built once at start-up.
struct Game {
    Game(SDL_Window* window, const CompiledModel& tree, const CompiledModel& rock)
        : window(window), tree(tree), rock(rock) {}

    SDL_Window* window;
    CompiledModel tree, rock;
    Runner runner{loadTexture};
    Course course{loadTexture};
    LoopState s;
    MainMenu mainMenu{loadTexture};
    SettingsMenu settingsMenu{loadTexture};
    GlMenuPainter menuPainter;
    GlScenePainter scenePainter;
    HudFonts fonts;
};

Key keyOf(SDL_Keycode k) {
    switch (k) {
    case SDLK_RETURN: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_q: return Key::Q;
    case SDLK_s: return Key::S;
    case SDLK_p: return Key::P;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_w: return Key::W;
    case SDLK_v: return Key::V;
    case SDLK_t: return Key::T;
    case SDLK_y: return Key::Y;
    case SDLK_u: return Key::U;
    case SDLK_l: return Key::L;
    case SDLK_c: return Key::C;
    case SDLK_x: return Key::X;
    case SDLK_n: return Key::N;
    default: return Key::Other;
    }
}

// Unless a driver is chosen, only windowed ones: without a display SDL would play unseen offscreen.
void preferWindowedVideo() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // Override: SDL would otherwise take an empty SDL_VIDEODRIVER over the hint.
    if (!chosen || !*chosen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_OVERRIDE);
}

// The asset paths are relative, written for the directory the executable stands in; started
// from anywhere else the game finds none of them, so it says where to start it.
void reportWrongDirectory() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(assets::kTreeModel, ec)) return;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    const fs::path workingDirectory = fs::current_path(ec);
    std::fprintf(stderr,
                 "brenmoor: cannot find its files from %s: run it from %s, as \"./hexabound play brenmoor\" or the "
                 "installed command \"brenmoor\" does\n",
                 workingDirectory.c_str(), executable.parent_path().c_str());
}

void toggleFullscreen(SDL_Window* window) {
    bool fs = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window, fs ? 0 : SDL_WINDOW_FULLSCREEN);
    SDL_ShowCursor(fs ? 1 : 0);
}

void setProjection() {
    glMatrixMode(GL_PROJECTION);
    glClearColor(0, 0, 0, 1);
    gluPerspective(45, 640.0f / 480.0f, 0.1, 100);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_MODELVIEW);
}

void handleMainMenuEvents(Game& g) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) g.s.quit = true;
        else if (e.type == SDL_KEYUP) mainMenuKeyUp(g.s, g.mainMenu, keyOf(e.key.keysym.sym));
    }
}

void handleSettingsEvents(Game& g) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) g.s.quit = true;
        else if (e.type == SDL_KEYUP) settingsKeyUp(g.s, g.settingsMenu, keyOf(e.key.keysym.sym));
    }
}

void handlePlayingEvents(Game& g) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            g.s.quit = true;
        } else if (e.type == SDL_KEYDOWN) {
            // A held key acts again on each of its repeats.
            if (e.key.keysym.sym == SDLK_F11) toggleFullscreen(g.window);
            else playingKeyDown(g.s, g.runner, g.course, keyOf(e.key.keysym.sym));
        } else if (e.type == SDL_KEYUP) {
            playingKeyUp(g.s, keyOf(e.key.keysym.sym));
        } else if (e.type == SDL_MOUSEMOTION) {
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            mouseMoved(g.s, static_cast<float>(mx), static_cast<float>(my));
        }
    }
}

void clearFrame() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }

// The colour the next frame's clear will use.
void setClearColour(const Rgba& c) { glClearColor(c.r, c.g, c.b, c.a); }

void placeCamera(const CameraPlacement& c) {
    glLoadIdentity();
    gluLookAt(c.eye.x, c.eye.y, c.eye.z, c.centre.x, c.centre.y, c.centre.z, c.up.x, c.up.y, c.up.z);
}

void setLights(const LightSetup& l) {
    for (GLenum light : {GL_LIGHT0, GL_LIGHT1}) {
        glEnable(light);
        glLightfv(light, GL_POSITION, l.position);
        glLightfv(light, GL_DIFFUSE, l.diffuse);
    }
}

void applyRenderSettings(const Settings& s) {
    glPolygonMode(GL_FRONT_AND_BACK, s.wireframe ? GL_LINE : GL_FILL);
    if (s.lighting) glEnable(GL_LIGHTING);
    glShadeModel(s.smooth ? GL_SMOOTH : GL_FLAT);
}

void drawScene(Game& g, const ViewVolume& view) {
    g.runner.draw(g.s.settings.textures, g.scenePainter);
    g.course.draw(g.s.settings.textures, g.scenePainter, view);
    drawScenery(g.tree, g.rock, view);
}

void endScene() {
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);  // the models' lists may leave it on
}

int clockSeconds() { return static_cast<int>(SDL_GetTicks() / 1000); }

void playingFrame(Game& g) {
    clearFrame();
    setClearColour(clearColourFor(g.s));
    placeCamera(cameraFor(g.s, g.runner));
    const ViewVolume view = currentView();
    setLights(lightsFor(g.s));
    const float dt = advanceStepClock(g.s, SDL_GetTicks());
    if (collide(g.s, g.runner, g.course)) g.fonts.draw(winTexts());
    stepRunner(g.s, g.runner, g.course, dt);
    applyRenderSettings(g.s.settings);
    drawScene(g, view);
    endScene();
    stepTimer(g.s, clockSeconds());
    drawHud(g.fonts, g.runner.lives, g.s.gameOver, g.s.paused, g.s.timer.shownSeconds);
    handlePlayingEvents(g);
}

}  // namespace

int main(int argc, char** argv) {
    reportWrongDirectory();
    // SDL first: without a display it reports its own failure, before GLUT would stop
    // the program with a message of its own.
    preferWindowedVideo();
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::fprintf(stderr, "No se pudo iniciar SDL: %s\n", SDL_GetError());
        return 1;
    }
    glutInit(&argc, argv);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("HBZE - Hexabound ZELK Edition", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 640, 480, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        // With no window or context the loop could neither show nor quit.
        std::fprintf(stderr, "No se pudo establecer el modo de video: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    setProjection();

    ObjLoader models;
    const int treeList = models.load(assets::kTreeModel);
    const int rockList = models.load(assets::kRockModel);
    {
        Game g(window, models.model(treeList), models.model(rockList));
        while (!g.s.quit) {
            const Screen screen = g.s.screen;
            switch (screen) {
            case Screen::MainMenu:
                g.mainMenu.draw(g.menuPainter);
                handleMainMenuEvents(g);
                break;
            case Screen::Settings:
                g.settingsMenu.draw(g.s.settings, g.menuPainter);
                handleSettingsEvents(g);
                break;
            case Screen::Playing: playingFrame(g); break;
            }
            SDL_GL_SwapWindow(window);
        }
    }

    models.release();  // while the context that owns the lists is still there
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
