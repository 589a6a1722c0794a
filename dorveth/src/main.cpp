// Entry point: the window, the music, the start menu and the game loop, wiring SDL
// events into the frame loop's rules and the drawing.
#include <GL/gl.h>
#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "Assets.h"
#include "FrameLoop.h"
#include "Overlays.h"
#include "Scene.h"
#include "World.h"

namespace {

class SdlMusic : public MusicControl {
public:
    explicit SdlMusic(Mix_Music* music) : music_(music) {}
    void play() {
        Mix_PlayMusic(music_, 1);
        Mix_PauseMusic();
    }
    void pause() override { Mix_PauseMusic(); }
    void resume() override { Mix_ResumeMusic(); }
    void rewind() override { Mix_RewindMusic(); }

private:
    Mix_Music* music_;
};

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
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int fail(const char* message) {
    std::fprintf(stderr, "%s%s\n", message, SDL_GetError());
    return 1;
}

// Until a Return key event; every other event, closing the window included, is dropped.
void runMenu() {
    for (;;) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawMenu();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && endsMenu(keyOf(e.key.keysym.sym))) return;
        SDL_GL_SwapBuffers();
    }
}

void handleEvents(FrameLoop& loop, World& world, MusicControl& music) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: loop.closeRequested(); break;
        case SDL_KEYDOWN: loop.keyDown(keyOf(e.key.keysym.sym), world, music); break;
        case SDL_KEYUP: loop.keyUp(keyOf(e.key.keysym.sym)); break;
        case SDL_MOUSEMOTION: loop.mouseMotion(e.motion.xrel, e.motion.yrel); break;
        default: break;
        }
    }
}

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return fail("No se pudo iniciar SDL: ");
    std::atexit(SDL_Quit);
    if (!SDL_SetVideoMode(640, 480, 32, SDL_HWSURFACE | SDL_OPENGL | SDL_DOUBLEBUF))
        return fail("No se pudo establecer el modo de video: ");
    if (SDL_EnableKeyRepeat(10, 10) < 0) return fail("No se pudo establecer el modo key-repeat: ");

    startGl();
    // Without an audio device or the music file the game runs silently.
    Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024);
    SdlMusic music(Mix_LoadMUS(assets::kMusic));
    FrameLoop loop;

    runMenu();
    music.play();  // loaded but silent until the first running frame resumes it
    glEnable(GL_DEPTH_TEST);

    setLookLoader(makeLook);
    World& world = World::instance();
    while (!loop.quit) {
        setupFrame(loop);
        handleEvents(loop, world, music);
        if (world.won()) {
            drawWin();
            SDL_GL_SwapBuffers();
            music.pause();
            continue;
        }
        const int64_t t0 = nowNanoseconds();
        loop.advance(world, music);
        drawWorld(world);
        loop.settle(world, music);
        endLighting();
        drawProgress(world.distance);
        if (loop.paused)
            drawPausePanel(loop.wireframe, loop.textures, loop.speedIndex, loop.smoothShading, loop.lightIndex,
                           loop.cameraMode);
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        SDL_GL_SwapBuffers();
        world.dt = frameSeconds(nowNanoseconds() - t0);
    }
    World::release();
    return 0;
}
