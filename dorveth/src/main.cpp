// Entry point: the window, the music, the start menu and the game loop, wiring SDL
// events into the frame loop's rules and the drawing.
#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "Assets.h"
#include "FrameLoop.h"
#include "Music.h"
#include "Overlays.h"
#include "Scene.h"
#include "StartDirectory.h"
#include "World.h"

namespace {

Key keyOf(SDLKey sym) {
    switch (sym) {
    case SDLK_RETURN: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_q: return Key::Q;
    case SDLK_SPACE: return Key::Space;
    case SDLK_r: return Key::R;
    case SDLK_v: return Key::V;
    case SDLK_l: return Key::L;
    case SDLK_w: return Key::W;
    case SDLK_t: return Key::T;
    case SDLK_f: return Key::F;
    case SDLK_p: return Key::P;
    case SDLK_o: return Key::O;
    default: return Key::Other;
    }
}

int64_t nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Event eventOf(const SDL_Event& e) {
    Event event;
    switch (e.type) {
    case SDL_QUIT: event.kind = EventKind::Close; break;
    case SDL_KEYDOWN: event.kind = EventKind::KeyDown; break;
    case SDL_KEYUP: event.kind = EventKind::KeyUp; break;
    case SDL_MOUSEMOTION:
        event.kind = EventKind::MouseMotion;
        event.xrel = e.motion.xrel;
        event.yrel = e.motion.yrel;
        break;
    case SDL_VIDEOEXPOSE:
    case SDL_VIDEORESIZE: event.kind = EventKind::Exposed; break;
    case SDL_ACTIVEEVENT:
        if (e.active.gain) event.kind = EventKind::Exposed;
        break;
    default: break;
    }
    if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) event.key = keyOf(e.key.keysym.sym);
    return event;
}

int fail(const char* message) {
    std::fprintf(stderr, "%s%s\n", message, SDL_GetError());
    return 1;
}

// X11 unless the person chose a driver: SDL's text-terminal fallback has no OpenGL and takes over the terminal.
void preferWindowedVideo() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || !*driver) setenv("SDL_VIDEODRIVER", "x11", 1);
}

volatile std::sig_atomic_t endRequested = 0;
void requestEnd(int) { endRequested = 1; }

// SDL turns these signals into the window's close event, which the start menu drops: a logout
// or Ctrl-C must end the program from every screen, so they are told apart from the close button.
void endOnSignals() {
    struct sigaction action = {};
    action.sa_handler = requestEnd;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// The next event to handle: the system's request to end first, then the window's events.
bool pollEvent(Event& event) {
    if (endRequested) {
        endRequested = 0;
        event = Event();
        event.kind = EventKind::Terminate;
        return true;
    }
    SDL_Event e;
    if (!SDL_PollEvent(&e)) return false;
    event = eventOf(e);
    return true;
}

// On a still screen: until an event is queued or the system asks to end, without taking the
// event. After ten seconds it gives up all the same (false), so that a lost expose cannot
// leave the window stale for longer.
bool waitForEvent() {
    constexpr int kPollMs = 10, kGiveUpMs = 10000;
    for (int waited = 0; waited < kGiveUpMs; waited += kPollMs) {
        SDL_PumpEvents();
        SDL_Event e;
        if (endRequested || SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0) return true;
        SDL_Delay(kPollMs);
    }
    return false;
}

void drawMenuFrame() {
    clearScreen();
    drawMenu();
    SDL_GL_SwapBuffers();
}

// Until a Return key event, drawn again only when the window needs it; the events queued
// behind that Return are left to the first game frame. False when the system ends the program.
bool runMenu() {
    drawMenuFrame();
    for (;;) {
        bool redraw = !waitForEvent();
        Event event;
        while (pollEvent(event)) {
            switch (menuAnswer(event)) {
            case MenuAnswer::Play: return true;
            case MenuAnswer::End: return false;
            case MenuAnswer::Redraw: redraw = true; break;
            case MenuAnswer::Stay: break;
            }
        }
        if (redraw) drawMenuFrame();
    }
}

void handleEvents(FrameLoop& loop, World& world, MusicControl& music) {
    Event event;
    while (pollEvent(event)) loop.handle(event, world, music);
}

void swap() { SDL_GL_SwapBuffers(); }

// sdl12-compat (SDL 1.2 on SDL2, which calls itself 1.2.50 or later) centres a window that SDL 1.2
// leaves at the screen's top left; a position the person asks for is theirs.
void placeWindowAsSdl12Does() {
    if (SDL_Linked_Version()->patch < 50 || std::getenv("SDL_VIDEO_WINDOW_POS") || std::getenv("SDL_VIDEO_CENTERED"))
        return;
    setenv("SDL_VIDEO_WINDOW_POS", "0,0", 1);
}

}  // namespace

int main(int, char**) {
    hexabound::reportWrongDirectory("dorveth", assets::kMenu);
    preferWindowedVideo();
    placeWindowAsSdl12Does();
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return fail("No se pudo iniciar SDL: ");
    std::atexit(SDL_Quit);
    endOnSignals();
    // Paced by the display where the driver allows it; the run is scaled by the measured time.
    SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, 1);
    if (!SDL_SetVideoMode(640, 480, 32, SDL_HWSURFACE | SDL_OPENGL | SDL_DOUBLEBUF))
        return fail("No se pudo establecer el modo de video: ");
    if (SDL_EnableKeyRepeat(10, 10) < 0) return fail("No se pudo establecer el modo key-repeat: ");

    startGl();
    openAudio();
    SdlMusic music(assets::kMusic);
    FrameLoop loop;

    if (!runMenu()) return 0;
    music.play();  // loaded but silent until the first running frame resumes it
    startDepthTest();

    World& world = World::instance();
    ScenePainter painter;
    painter.prepare(world);
    prepareOverlays();
    while (!loop.quit) {
        if (loop.still(world)) waitForEvent();
        setupFrame(loop.settings);
        handleEvents(loop, world, music);
        if (world.won()) {
            drawWin();
            swap();
            loop.keepMusicPausedOnWin(music);
            continue;
        }
        const int64_t t0 = nowNanoseconds();
        loop.advance(world, music);
        drawWorld(world, painter);
        loop.restartIfDead(world, music);
        endLighting();
        drawProgress(world.distance);
        if (loop.paused) drawPausePanel(loop.settings);
        endOverlays();
        swap();
        loop.recordFrameTime(world, nowNanoseconds() - t0);
    }
    World::release();
    return 0;
}
