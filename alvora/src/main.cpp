// Entry point: SDL 1.2 with an OpenGL window, then the frame loop, which hands the events
// to the game, updates and draws it, and holds each frame to at least 16 ms.
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "Assets.h"
#include "FrameStep.h"
#include "Game.h"
#include "GlPainter.h"
#include "Settings.h"
#include "StartDirectory.h"

namespace {

Uint32 gVideoFlags = SDL_HWSURFACE | SDL_OPENGL | SDL_DOUBLEBUF;

class SdlClock : public Clock {
public:
    uint32_t ticks() const override { return SDL_GetTicks(); }
};

int fail(const char* message) {
    std::fprintf(stderr, "%s%s\n", message, SDL_GetError());
    return 1;
}

// Unless the person names a driver, only a real window will do, so a start without a display fails and says so.
void preferWindowedVideo() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (!chosen || !*chosen) setenv("SDL_VIDEODRIVER", "x11", 1);
}

void setProjection(double aspect) {
    glMatrixMode(GL_PROJECTION);
    glClearColor(0, 0, 0, 1);
    glLoadIdentity();
    gluPerspective(45, aspect, 0.1, 100);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_MODELVIEW);
}

Key keyOf(SDLKey sym) {
    switch (sym) {
    case SDLK_RETURN: return Key::Return;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_w: return Key::W;
    case SDLK_s: return Key::S;
    case SDLK_SPACE: return Key::Space;
    case SDLK_p: return Key::P;
    case SDLK_v: return Key::V;
    case SDLK_q: return Key::Q;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_F11: return Key::F11;
    default: return Key::Other;
    }
}

Event eventOf(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN: return {EventType::KeyDown, keyOf(e.key.keysym.sym)};
    case SDL_KEYUP: return {EventType::KeyUp, keyOf(e.key.keysym.sym)};
    case SDL_MOUSEBUTTONDOWN: return {EventType::MouseButtonDown, Key::Other};
    case SDL_MOUSEBUTTONUP: return {EventType::MouseButtonUp, Key::Other};
    case SDL_MOUSEMOTION: return {EventType::MouseMotion, Key::Other};
    case SDL_QUIT: return {EventType::Quit, Key::Other};
    default: return {};
    }
}

// The same size both ways; the projection is set again for the new mode. The viewport is
// the whole window: a context kept across the mode change would keep the old window's.
void toggleFullscreen(GlPainter& painter) {
    gVideoFlags ^= SDL_FULLSCREEN;
    SDL_Surface* screen = SDL_SetVideoMode(1920, 1080, 32, gVideoFlags);
    if (!screen) std::exit(fail("No se pudo establecer el modo de video: "));
    glViewport(0, 0, screen->w, screen->h);
    setProjection(1.3333334f);
    painter.afterModeChange();
}

struct Loop {
    Game& game;
    GlPainter& painter;
    const Settings& settings;
    Uint32 frameStart = 0;
    Uint32 frameTime = 0;
    bool quit = false;
};

void beginFrame(Loop& loop) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    loop.frameStart = SDL_GetTicks();
}

// The pending events; q and closing the window end the loop before anything else runs. A
// menu's wait after a key ends the frame's events: with key repeat on, a held key queues a new
// repeat within each wait, so taking the events on would never let the menu be drawn again
// until the key is let go. The rest waits for the next frame, which shows each step.
void handleEvents(Loop& loop) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (loop.quit) return;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_q) {
            loop.quit = true;
            continue;
        }
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
            toggleFullscreen(loop.painter);
        } else if (e.type == SDL_QUIT) {
            loop.quit = true;
            continue;
        }
        const Response r = loop.game.handleEvent(eventOf(e));
        if (const std::optional<int> status = loop.game.exitRequest()) std::exit(*status);
        loop.quit = r.quit;
        if (r.waitMs) {
            SDL_Delay(r.waitMs);
            return;
        }
    }
}

void updateGame(Loop& loop) {
    Frame f;
    f.frameTime = loop.frameTime;
    SDL_GetMouseState(&f.mouseX, &f.mouseY);
    f.viewport = loop.painter.viewport();
    loop.game.update(f);
}

void drawGame(Loop& loop) { loop.game.draw(loop.painter); }

// Holds the frame to 16 ms, swaps, and takes the next step from the frame's length.
void finishFrame(Loop& loop) {
    const FrameTiming t = frameTiming(SDL_GetTicks() - loop.frameStart, loop.settings.gameSpeed);
    if (t.delayMs) SDL_Delay(t.delayMs);
    SDL_GL_SwapBuffers();
    loop.frameTime = t.frameTime;
}

// sdl12-compat (SDL 1.2 on SDL2, which calls itself 1.2.50 or later) centres a window that SDL 1.2
// leaves at the screen's top left; a position the person asks for is theirs.
void placeWindowAsSdl12Does() {
    if (SDL_Linked_Version()->patch < 50 || std::getenv("SDL_VIDEO_WINDOW_POS") || std::getenv("SDL_VIDEO_CENTERED"))
        return;
    setenv("SDL_VIDEO_WINDOW_POS", "0,0", 1);
}

}  // namespace

int main(int, char**) {
    hexabound::reportWrongDirectory("alvora", assets::kFontDir + assets::kTitleFont);
    preferWindowedVideo();
    placeWindowAsSdl12Does();
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return fail("No se pudo iniciar SDL: ");
    std::atexit(SDL_Quit);
    if (!SDL_SetVideoMode(1280, 720, 32, gVideoFlags)) return fail("No se pudo establecer el modo de video: ");
    if (SDL_EnableKeyRepeat(10, 10) < 0) return fail("No se pudo establecer el modo key-repeat: ");
    setProjection(1.7777778f);
    glShadeModel(GL_SMOOTH);

    Settings settings;
    SdlClock clock;
    GlPainter painter(settings);
    Game game(settings, painter.viewport(), clock, painter);
    Loop loop{game, painter, settings};
    for (;;) {
        beginFrame(loop);
        handleEvents(loop);
        if (loop.quit) return 0;
        updateGame(loop);
        drawGame(loop);
        finishFrame(loop);
    }
}
