// Entry point: the window, the music, the start menu and the game loop, wiring SDL
// events into the frame loop's rules and the drawing.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "Assets.h"
#include "FrameLoop.h"
#include "Music.h"
#include "Overlays.h"
#include "Scene.h"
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

// The asset paths are relative to the run directory: started elsewhere, the game finds none
// of its files, and says where to start it from.
void checkRunDirectory() {
    std::error_code ec;
    if (std::filesystem::exists(assets::kMenu, ec)) return;
    const std::string here = std::filesystem::current_path(ec).string();
    const std::string exeDir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
    std::fprintf(stderr,
                 "dorveth: cannot find its files from %s: run it from %s, as \"./hexabound play dorveth\" or the "
                 "installed command \"dorveth\" does\n",
                 here.c_str(), exeDir.c_str());
}

// Until a Return key event; the events queued behind it are left to the first game frame.
void runMenu() {
    for (;;) {
        clearScreen();
        drawMenu();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (endsMenu(eventOf(e))) return;
        SDL_GL_SwapBuffers();
    }
}

void handleEvents(FrameLoop& loop, World& world, MusicControl& music) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) loop.handle(eventOf(e), world, music);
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
    checkRunDirectory();
    preferWindowedVideo();
    placeWindowAsSdl12Does();
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return fail("No se pudo iniciar SDL: ");
    std::atexit(SDL_Quit);
    if (!SDL_SetVideoMode(640, 480, 32, SDL_HWSURFACE | SDL_OPENGL | SDL_DOUBLEBUF))
        return fail("No se pudo establecer el modo de video: ");
    if (SDL_EnableKeyRepeat(10, 10) < 0) return fail("No se pudo establecer el modo key-repeat: ");

    startGl();
    openAudio();
    SdlMusic music(assets::kMusic);
    FrameLoop loop;

    runMenu();
    music.play();  // loaded but silent until the first running frame resumes it
    startDepthTest();

    World& world = World::instance();
    ScenePainter painter;
    painter.prepare(world);
    while (!loop.quit) {
        setupFrame(loop.settings);
        handleEvents(loop, world, music);
        if (world.won()) {
            drawWin();
            swap();
            loop.holdWon(music);
            continue;
        }
        const int64_t t0 = nowNanoseconds();
        loop.advance(world, music);
        drawWorld(world, painter);
        loop.settle(world, music);
        endLighting();
        drawProgress(world.distance);
        if (loop.paused) drawPausePanel(loop.settings);
        endOverlays();
        swap();
        world.dt = frameSeconds(nowNanoseconds() - t0);
    }
    World::release();
    return 0;
}
