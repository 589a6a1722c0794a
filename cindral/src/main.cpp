// Lumerica: start-up, the frame loop and the window system's events.
#include <SDL.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Assets.h"
#include "Configuracion.h"
#include "Encuadre.h"
#include "Entrada.h"
#include "Escena.h"
#include "Fisica.h"
#include "Fuente.h"
#include "Jugador.h"
#include "Modelo.h"
#include "Nivel.h"
#include "Partida.h"
#include "Quietud.h"
#include "Reloj.h"
#include "StartDirectory.h"
#include "Superposicion.h"
#include "Texturas.h"
#include "Tuning.h"

using namespace cindral;

namespace {

using Steady = std::chrono::steady_clock;

// A still picture is looked at for input this often, and drawn again after this long without any,
// so that a picture the window system lost without saying so is not stale for long.
constexpr Uint32 kSondeoMs = 10;
constexpr auto kRedibujo = std::chrono::seconds(5);

int errorVideo() {
    std::fprintf(stderr, "[Video Error]: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
}

void fijarEstado() {
    glMatrixMode(GL_PROJECTION);
    glClearColor(0, 1, 1, 1);
    gluPerspective(45, double(4.0f / 3.0f), 0.1, 100);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_MODELVIEW);
}

// Only drivers that open a real window, unless the person chose one; an empty choice is none
// (and SDL would read it as "any driver", even one that shows nothing).
void preferWindowedVideo() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || !*driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_OVERRIDE);
}

// A light from the upper right, given while the model-view matrix is the identity, so that it
// stays fixed relative to the viewer.
void ponerLuz() {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    const float white[4] = {1, 1, 1, 1}, position[4] = {1, 1, 0, 0};
    glLightfv(GL_LIGHT1, GL_AMBIENT, white);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT1, GL_SPECULAR, white);
    glLightfv(GL_LIGHT1, GL_POSITION, position);
}

Tecla teclaDe(SDL_Keycode k) {
    switch (k) {
    case SDLK_q: return Tecla::Q;
    case SDLK_F11: return Tecla::F11;
    case SDLK_SPACE: return Tecla::Espacio;
    case SDLK_ESCAPE: return Tecla::Escape;
    case SDLK_UP: return Tecla::Arriba;
    case SDLK_DOWN: return Tecla::Abajo;
    case SDLK_p: return Tecla::P;
    case SDLK_1: return Tecla::Uno;
    case SDLK_2: return Tecla::Dos;
    case SDLK_3: return Tecla::Tres;
    case SDLK_o: return Tecla::O;
    default: return Tecla::Otra;
    }
}

Evento aEvento(const SDL_Event& e, const Encuadre& encuadre) {
    using T = Evento::Tipo;
    Evento out;
    switch (e.type) {
    case SDL_QUIT: out.tipo = T::Cerrar; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        out.tipo = e.type == SDL_KEYDOWN ? T::TeclaPulsada : T::TeclaSoltada;
        out.tecla = teclaDe(e.key.keysym.sym);
        break;
    case SDL_MOUSEMOTION:
        out.tipo = T::Movimiento;
        out.xrel = enImagen(e.motion.xrel, encuadre);
        out.yrel = enImagen(e.motion.yrel, encuadre);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        out.tipo = e.type == SDL_MOUSEBUTTONDOWN ? T::BotonPulsado : T::BotonSoltado;
        out.izquierdo = e.button.button == SDL_BUTTON_LEFT;
        break;
    case SDL_MOUSEWHEEL:
        out.tipo = T::Rueda;
        out.ruedaY = e.wheel.y;
        break;
    default: break;
    }
    return out;
}

struct Juego {
    SDL_Window* ventana;
    Configuracion& configuracion;
    Nivel& nivel;
    Jugador& jugador;
    Partida& partida;
    const Texturas& texturas;
    const DibujoModelo& dibujoHeroe;
    const DibujoNivel& dibujoNivel;
    Encuadre& encuadrePuntero;  // the picture's place in window coordinates, which pointer motion comes in
    Reloj& reloj;
    Quietud& quietud;
};

// The picture takes the window's drawable at its own shape, centred; what is left over is black.
void encuadrarVentana(const Juego& g) {
    int w = 0, h = 0;
    SDL_GetWindowSize(g.ventana, &w, &h);
    g.encuadrePuntero = encuadrar(w, h);
    SDL_GL_GetDrawableSize(g.ventana, &w, &h);
    const Encuadre e = encuadrar(w, h);
    glDisable(GL_SCISSOR_TEST);
    if (!e.llenaVentana) {
        glViewport(0, 0, w, h);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0, 1, 1, 1);
        glScissor(e.x, e.y, e.ancho, e.alto);
        glEnable(GL_SCISSOR_TEST);
    }
    glViewport(e.x, e.y, e.ancho, e.alto);
}

void limpiarCuadro() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0, -1, 0);
}

void aplicarAjustes(const Configuracion& c) {
    glPolygonMode(GL_FRONT_AND_BACK, c.alambre ? GL_LINE : GL_FILL);
    if (c.texturas) glEnable(GL_TEXTURE_2D);
    else glDisable(GL_TEXTURE_2D);
    glShadeModel(c.sombreadoPlano ? GL_FLAT : GL_SMOOTH);
}

void mostrarMenuPausa(const Juego& g) {
    if (menuVisible(g.partida)) dibujarMenuPausa(g.partida, g.configuracion, g.texturas);
}

void ponerCamara(const Juego& g) {
    const Camara cam = colocarCamara(g.partida, g.jugador, g.configuracion);
    gluLookAt(cam.ojo.x, cam.ojo.y, cam.ojo.z, cam.centro.x, cam.centro.y, cam.centro.z, cam.arriba.x, cam.arriba.y,
              cam.arriba.z);
}

void dibujarHeroe(const Juego& g) {
    glBindTexture(GL_TEXTURE_2D, g.texturas.player);
    dibujarModelo(g.dibujoHeroe, g.partida.avance, g.configuracion.alambre);
}

void atenderEvento(const Juego& g, const SDL_Event& event) {
    const Respuesta r =
        manejarEvento(g.partida, g.configuracion, g.jugador, g.nivel, aEvento(event, g.encuadrePuntero));
    if (r.escribirFin) {
        std::fputs("FIN", stdout);
        std::fflush(stdout);
    }
    if (r.pantallaCompleta &&
        SDL_SetWindowFullscreen(g.ventana, g.partida.enPantallaCompleta ? SDL_WINDOW_FULLSCREEN : 0) != 0) {
        std::fprintf(stderr, "cannot switch the window mode: %s\n", SDL_GetError());
        g.partida.enPantallaCompleta = !g.partida.enPantallaCompleta;  // the next F11 tries the same switch again
    }
}

// Every event that is pending when the frame gets here, in order: events that came faster than
// frames would otherwise wait, and pile up without end under a steady stream. Those that come
// while they are handled wait for the next frame. Nothing is handled after a quit.
void atenderEventos(const Juego& g) {
    SDL_PumpEvents();
    SDL_Event events[64];
    int count;
    while (!g.partida.salir && (count = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0)
        for (int i = 0; i < count && !g.partida.salir; ++i) atenderEvento(g, events[i]);
}

void avanzarRelojDeJuego(const Juego& g) {
    avanzarReloj(g.partida, g.configuracion, g.reloj.tomarMicrosegundos(Steady::now()));
}

bool hayEntrada() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

// While the next frame would draw the picture already on screen, it waits for an event (a key,
// the pointer, the window uncovered or resized, a signal) instead; the clock leaves the wait out.
void esperarSiNadaCambia(const Juego& g) {
    if (!g.quietud.registrarCuadro(g.partida, g.configuracion, g.jugador)) return;
    const Steady::time_point start = Steady::now();
    while (!hayEntrada() && Steady::now() - start < kRedibujo) SDL_Delay(kSondeoMs);
    g.reloj.descontarEspera(Steady::now() - start);
}

}  // namespace

int main() {
    // The files are found from the run directory only, and the model is the first one read.
    hexabound::reportWrongDirectory("cindral", assets::kHeroModel);
    Fuente::instancia();

    preferWindowedVideo();
    SDL_Window* ventana = SDL_CreateWindow("Lumerica", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kAnchoImagen,
                                           kAltoImagen, SDL_WINDOW_OPENGL);
    if (!ventana) return errorVideo();
    SDL_GLContext contexto = SDL_GL_CreateContext(ventana);
    if (!contexto) {
        SDL_DestroyWindow(ventana);
        return errorVideo();
    }
    SDL_GL_SetSwapInterval(1);  // the display's pace where the driver gives it; as fast as swaps go where not
    fijarEstado();

    Configuracion& configuracion = Configuracion::instancia();
    configuracion.longitudBaldosa = kLongitudBaldosa;
    configuracion.modoCamara = ModoCamara::Fija;
    configuracion.factor = kFactorNormal;
    auto nivel = std::make_unique<Nivel>(configuracion.longitudBaldosa);
    configuracion.nivel = nivel.get();
    Jugador jugador = crearJugador(*nivel);

    const std::unique_ptr<Modelo> heroe = cargarModelo(assets::kHeroModel, 1.0);
    const Texturas texturas = cargarTexturas();
    const DibujoModelo dibujoHeroe = compilarModelo(*heroe);
    const DibujoNivel dibujoNivel = compilarNivel(*nivel, texturas.prismaTierra, texturas.metal);

    Partida partida = nuevaPartida(jugador);
    ponerLuz();
    Reloj reloj(Steady::now());
    Encuadre encuadrePuntero = encuadrar(kAnchoImagen, kAltoImagen);
    Quietud quietud;

    const Juego g{ventana,     configuracion, *nivel,          jugador, partida, texturas,
                  dibujoHeroe, dibujoNivel,   encuadrePuntero, reloj,   quietud};
    while (true) {
        encuadrarVentana(g);
        limpiarCuadro();
        aplicarAjustes(configuracion);
        mostrarMenuPausa(g);
        dibujarPuntaje(puntaje(partida), configuracion, texturas);
        ponerCamara(g);
        dibujarHeroe(g);
        dibujarNivel(dibujoNivel, partida.avance, configuracion.alambre);
        apuntarCarril(partida, jugador, *nivel);
        actualizarJugador(partida, jugador, *nivel);
        reiniciarSiCae(partida, jugador, *nivel);
        dibujarJugador(jugador, partida.rotacion, configuracion.modoCamara, configuracion.alambre, texturas.jugador);
        atenderEventos(g);
        SDL_GL_SwapWindow(ventana);
        avanzarRelojDeJuego(g);
        if (partida.salir) break;
        esperarSiNadaCambia(g);
    }

    SDL_GL_DeleteContext(contexto);
    SDL_DestroyWindow(ventana);
    SDL_Quit();
    return 0;
}
