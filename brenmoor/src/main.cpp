// Entry point: the window, the frame loop of the three screens and the shut-down.
#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL2/SDL.h>

#include <cstdio>

#include "Course.h"
#include "LoopState.h"
#include "Hud.h"
#include "MainMenu.h"
#include "ObjLoader.h"
#include "Runner.h"
#include "Scenery.h"
#include "SettingsMenu.h"
#include "Texture.h"

namespace {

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

// Held keys repeat; only the jump keys act on repeats, the toggles once per press.
bool actsOnRepeat(Key k) { return k == Key::Space || k == Key::W || k == Key::Up; }

void toggleFullscreen(SDL_Window* window) {
    bool fs = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window, fs ? 0 : SDL_WINDOW_FULLSCREEN);
    SDL_ShowCursor(fs ? 1 : 0);
}

void placeCamera(const LoopState& s, const Runner& runner) {
    glLoadIdentity();
    CameraPlacement c = cameraFor(s, runner);
    gluLookAt(c.eye.x, c.eye.y, c.eye.z, c.centre.x, c.centre.y, c.centre.z, c.up.x, c.up.y, c.up.z);
}

void setLights(const LoopState& s) {
    LightSetup l = lightsFor(s);
    for (GLenum light : {GL_LIGHT0, GL_LIGHT1}) {
        glEnable(light);
        glLightfv(light, GL_POSITION, l.position);
        glLightfv(light, GL_DIFFUSE, l.diffuse);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // SDL first: without a display it reports its own failure, before GLUT would stop
    // the program with a message of its own.
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::fprintf(stderr, "No se pudo iniciar SDL: %s\n", SDL_GetError());
        return 1;
    }
    glutInit(&argc, argv);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("HBZE - Hexabound ZELK Edition", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 640, 480,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        // With no window or context the loop could neither show nor quit.
        std::fprintf(stderr, "No se pudo establecer el modo de video: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }

    glMatrixMode(GL_PROJECTION);
    glClearColor(0, 0, 0, 1);
    gluPerspective(45, 640.0f / 480.0f, 0.1, 100);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_MODELVIEW);

    ObjLoader models;
    const int treeList = models.load("../objects/arbolito.obj");
    const int rockList = models.load("../objects/rock.obj");

    Runner runner(loadTexture);
    Course course(loadTexture);
    LoopState s;
    Uint32 lastTick = SDL_GetTicks();
    MainMenu mainMenu(loadTexture);
    SettingsMenu settingsMenu(loadTexture);

    int previousScreen = s.screen;
    while (!s.quit) {
        const int screen = s.screen;
        SDL_Event e;
        if (screen == int(Screen::MainMenu)) {
            mainMenu.draw();
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) s.quit = true;
                else if (e.type == SDL_KEYUP) mainMenuKeyUp(s, mainMenu, keyOf(e.key.keysym.sym));
            }
        } else if (screen == int(Screen::Settings)) {
            settingsMenu.draw(s.speed, s.wireframe, s.textures, s.smooth, s.lighting, s.lightDirection,
                              s.lightColour);
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) s.quit = true;
                else if (e.type == SDL_KEYUP) settingsKeyUp(s, settingsMenu, keyOf(e.key.keysym.sym));
            }
        } else {
            // Time spent in the menus does not count as a step of the run.
            if (previousScreen != int(Screen::Playing)) lastTick = SDL_GetTicks();

            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            Rgba clear = clearColourFor(s);
            glClearColor(clear.r, clear.g, clear.b, clear.a);
            placeCamera(s, runner);
            setLights(s);

            Uint32 prevTick = lastTick;
            lastTick = SDL_GetTicks();
            float dt = stepTime(prevTick, lastTick);

            if (collide(s, runner, course))
                for (const HudText& t : winTexts()) drawText(t);
            runner.update(dt, s.gameOver, s.paused, s.speed, course, s.won);

            glPolygonMode(GL_FRONT_AND_BACK, s.wireframe ? GL_LINE : GL_FILL);
            if (s.lighting) glEnable(GL_LIGHTING);
            glShadeModel(s.smooth ? GL_SMOOTH : GL_FLAT);

            runner.draw(s.textures);
            course.draw(s.textures);
            drawScenery(treeList, rockList);

            glDisable(GL_LIGHTING);
            glDisable(GL_TEXTURE_2D);  // the models' lists may leave it on
            drawHud(runner.lives, s.gameOver, s.paused, s.timer, static_cast<int>(SDL_GetTicks() / 1000));

            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) {
                    s.quit = true;
                } else if (e.type == SDL_KEYDOWN) {
                    if (e.key.keysym.sym == SDLK_F11) {
                        if (!e.key.repeat) toggleFullscreen(window);
                        continue;
                    }
                    Key k = keyOf(e.key.keysym.sym);
                    if (!e.key.repeat || actsOnRepeat(k)) playingKeyDown(s, runner, course, k);
                } else if (e.type == SDL_KEYUP) {
                    playingKeyUp(s, keyOf(e.key.keysym.sym));
                } else if (e.type == SDL_MOUSEMOTION) {
                    int mx = 0, my = 0;
                    SDL_GetMouseState(&mx, &my);
                    mouseMoved(s, static_cast<float>(mx), static_cast<float>(my));
                }
            }
        }
        previousScreen = screen;
        SDL_GL_SwapWindow(window);
    }

    models.release();  // while the context that owns the lists is still there
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
