// Hexabound 3D: start-up, the frame loop and the window system's events.
#include <SDL.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <iostream>
#include <memory>

#include "Game.h"
#include "Model.h"
#include "PieceSet.h"
#include "Scene.h"
#include "Screens.h"
#include "SoundEngine.h"

namespace {

const char* const kMusicPath = "../audio/audio_partida.mp3";
const float kLightPosition[4] = {0, 2, 1, 1};
const float kAmbientShare = 0.5f;

struct Textures {
    unsigned galaxy, floor, bar, cube, wall, block, mainMenu, slow, fast, wireOff, wireOn,
        texOn, texOff, smooth, flat, win;
};

Textures loadTextures() {
    auto t = [](const char* file) { return loadTexture(std::string("../texturas/") + file); };
    return {t("galaxy.jpg"), t("piso.jpg"), t("barra.png"), t("cubo.png"), t("pared.png"),
            t("bloque.png"), t("menuPrincipal.png"), t("velLenta.png"), t("velRapida.png"),
            t("wireOff.png"), t("wireOn.png"), t("texOn.png"), t("texOff.png"),
            t("luzInterpolado.png"), t("luzFacetado.png"), t("victoria.png")};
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
    switch (e.type) {
    case SDL_QUIT: in = {Input::Quit}; return true;
    case SDL_KEYDOWN: in = {Input::KeyDown, keyOf(e.key.keysym.sym)}; return true;
    case SDL_KEYUP: in = {Input::KeyUp, keyOf(e.key.keysym.sym)}; return true;
    case SDL_MOUSEBUTTONDOWN:
        in = {Input::MouseDown, Key::Other, float(e.button.x), float(e.button.y)};
        return true;
    case SDL_MOUSEBUTTONUP: in = {Input::MouseUp}; return true;
    default: return false;
    }
}

void drawPlaying(Game& game, PieceSet& pieces, const Textures& tx, unsigned modelList) {
    Settings& s = game.settings;
    playStep(game, pieces);

    glPolygonMode(GL_FRONT_AND_BACK, s.wireframe ? GL_LINE : GL_FILL);
    glShadeModel(s.smooth ? GL_SMOOTH : GL_FLAT);
    Camera c = placeCamera(game);
    gluLookAt(c.eye[0], c.eye[1], c.eye[2], c.centre[0], c.centre[1], c.centre[2], c.up[0],
              c.up[1], c.up[2]);
    if (s.lighting) {
        glEnable(GL_LIGHT0);
        glLightfv(GL_LIGHT0, GL_POSITION, kLightPosition);
        const float* colour = lightDiffuse(s.lightColour);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, colour);
        // The light stands near the start; a share of its colour everywhere keeps the far
        // end of the course readable, in the light's colour.
        const float ambient[4] = {colour[0] * kAmbientShare, colour[1] * kAmbientShare,
                                  colour[2] * kAmbientShare, 1};
        glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
        glEnable(GL_COLOR_MATERIAL);
    }
    bool textured = texturesThisFrame(s);
    unsigned galaxy = textured ? tx.galaxy : 0, floor = textured ? tx.floor : 0,
             cube = textured ? tx.cube : 0, wall = textured ? tx.wall : 0,
             block = textured ? tx.block : 0;
    if (s.lighting) glEnable(GL_LIGHTING);

    pieces.draw(galaxy, floor, block, s.textures);
    Runner& r = game.runner;
    drawRunner(r.spin, r.jumpState, s.fast, s.textures, cube, wall, r.x, r.y);
    glScaled(0.05, 0.05, 0.05);
    glCallList(modelList);

    if (s.lighting) glDisable(GL_LIGHTING);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_LIGHT0);
    drawProgressBar(tx.bar, tx.cube, r.x);
}

void drawScreen(Game& game, const Textures& tx) {
    gluLookAt(0, 0, 40, 0, 0, 0, 0, 1, 0);
    glDisable(GL_LIGHT0);
    const Settings& s = game.settings;
    switch (game.state) {
    case kWin: drawImageScreen(tx.win); break;
    case kMainMenu: drawImageScreen(tx.mainMenu); break;
    default:
        drawSettingsScreen(s.fast ? tx.fast : tx.slow, s.wireframe ? tx.wireOn : tx.wireOff,
                           s.textures ? tx.texOn : tx.texOff, s.smooth ? tx.smooth : tx.flat);
    }
}

}  // namespace

int main() {
    // The music engine comes first; without an audio device the game runs silently.
    std::unique_ptr<SoundEngine> sound = SoundEngine::create();

    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::cerr << "No se pudo iniciar SDL: " << SDL_GetError() << std::endl;
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Hexabound 3D", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 640, 480,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::cerr << "No se pudo crear la ventana: " << SDL_GetError() << std::endl;
        if (window) SDL_DestroyWindow(window);
        sound.reset();
        SDL_Quit();
        return 1;
    }

    glClearColor(0, 0, 0, 1);
    glMatrixMode(GL_PROJECTION);
    gluPerspective(45, 640.0f / 480.0f, 0.1, 100);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_MODELVIEW);

    const Textures textures = loadTextures();
    auto pieces = std::make_unique<PieceSet>("../posicion_obstaculos.txt");
    if (!pieces->ok()) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        sound.reset();
        SDL_Quit();
        return 1;
    }
    unsigned modelList = glGenLists(1);
    buildModelList(modelList);

    Game game;
    while (!game.quit) {
        Uint32 start = SDL_GetTicks();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        checkWin(game);
        if (game.state == kPlaying) {
            drawPlaying(game, *pieces, textures, modelList);
        } else {
            if (game.state == kWin) winFrame(game);
            drawScreen(game, textures);
        }

        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            Input input{Input::Quit};
            if (!toInput(event, input)) continue;
            Music music = handleEvent(game, input);
            if (sound && music == Music::PlayLoop) sound->playLooped(kMusicPath);
            if (sound && music == Music::StopAll) sound->stopAll();
        }
        SDL_GL_SwapWindow(window);

        Uint32 elapsed = SDL_GetTicks() - start;
        if (elapsed < 16) SDL_Delay(16 - elapsed);
    }

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    sound.reset();
    SDL_Quit();
    pieces.reset();
    return 0;
}
