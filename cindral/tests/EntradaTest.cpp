/*
 * Feeds single input events to manejarEvento and checks what they change: the game state, the
 * configuration and the Respuesta handed back to the caller. The table gives each row a World of
 * its own, so its rows are independent. The mouse and menu tests send a series of events to one
 * World, where each expected value builds on the events before it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Entrada.h"
#include "Jugador.h"

using namespace cindral;

namespace {

using T = Evento::Tipo;

// The other fields of the event keep their defaults, so a row depends on the key and its direction
// alone.
Evento key(T tipo, Tecla tecla) {
    Evento e;
    e.tipo = tipo;
    e.tecla = tecla;
    return e;
}
Evento press(Tecla t) { return key(T::TeclaPulsada, t); }
Evento release(Tecla t) { return key(T::TeclaSoltada, t); }

// The members are built in this order because each needs the one before: the player comes from the
// level and the game from the player. A new game is paused, in lane 0, with the fixed camera and
// Reanudar selected, and the rows with an empty setup rely on that.
struct World {
    Nivel nivel{1.0};
    Jugador jugador = crearJugador(nivel);
    Partida p = nuevaPartida(jugador);
    Configuracion c;
    World() {
        // Zero differs from kSinApoyo, the result that blocks jumps and lane changes in the rows
        // below.
        p.resultadoSuelo = 0;  // standing
        // Gives a flight started by an event a frame length to move by. The checks look only at
        // whether it started, so the exact value does not matter here.
        p.pasoCuadro = 0.1;
    }
    Respuesta handle(const Evento& e) { return manejarEvento(p, c, jugador, nivel, e); }
};

}  // namespace

// Pause decides what the arrows and Space mean: jumps and lane changes while running, menu steps
// while paused. The menu acts on the release alone, so the press of the same key must leave it
// untouched. Q quits on both, while F11 and the camera keys wait for the release.
TEST(Entrada, FirstMatchingRowWins) {
    const struct {
        const char* what;
        std::function<void(World&)> setup;
        Evento event;
        std::function<bool(const World&, const Respuesta&)> expected;
    } cases[] = {
        {"Q pressed quits with FIN", [](World&) {}, press(Tecla::Q),
         [](const World& w, const Respuesta& r) { return w.p.salir && r.escribirFin; }},
        {"Q released quits too", [](World&) {}, release(Tecla::Q),
         [](const World& w, const Respuesta&) { return w.p.salir; }},
        {"closing the window quits with FIN", [](World&) {}, Evento{T::Cerrar},
         [](const World& w, const Respuesta& r) { return w.p.salir && r.escribirFin; }},
        {"F11 released goes fullscreen", [](World&) {}, release(Tecla::F11),
         [](const World& w, const Respuesta& r) { return w.p.enPantallaCompleta && r.pantallaCompleta; }},
        {"F11 pressed does nothing", [](World&) {}, press(Tecla::F11),
         [](const World& w, const Respuesta& r) { return !w.p.enPantallaCompleta && !r.pantallaCompleta; }},
        {"Space pressed while running jumps", [](World& w) { w.p.pausado = false; }, press(Tecla::Espacio),
         [](const World& w, const Respuesta&) { return w.p.saltoIniciado; }},
        {"Space released while running jumps", [](World& w) { w.p.pausado = false; }, release(Tecla::Espacio),
         [](const World& w, const Respuesta&) { return w.p.saltoIniciado && !w.p.pausado; }},
        {"Space without support does nothing",
         [](World& w) {
             // Without this the row would prove nothing about support, since a paused game ignores
             // the press as well.
             w.p.pausado = false;
             w.p.resultadoSuelo = kSinApoyo;
         },
         press(Tecla::Espacio), [](const World& w, const Respuesta&) { return !w.p.saltoIniciado; }},
        {"Space on the frame of a fatal contact jumps",
         [](World& w) {
             w.p.pausado = false;
             // A fatal contact still counts as support for a jump: only kSinApoyo refuses it.
             w.p.resultadoSuelo = kContactoFatal;
         },
         press(Tecla::Espacio), [](const World& w, const Respuesta&) { return w.p.saltoIniciado; }},
        {"Up on the frame of a fatal contact changes lane",
         [](World& w) {
             w.p.pausado = false;
             w.p.resultadoSuelo = kContactoFatal;
         },
         press(Tecla::Arriba), [](const World& w, const Respuesta&) { return w.p.lane == 1 && w.p.saltoIniciado; }},
        {"Down on the frame of a fatal contact changes lane",
         [](World& w) {
             w.p.pausado = false;
             // Starts in the top lane because Down has no effect in lane 0; the move must end in
             // lane 1.
             w.p.lane = 2;
             w.p.resultadoSuelo = kContactoFatal;
         },
         release(Tecla::Abajo), [](const World& w, const Respuesta&) { return w.p.lane == 1 && w.p.saltoIniciado; }},
        {"Space pressed while paused does nothing", [](World&) {}, press(Tecla::Espacio),
         [](const World& w, const Respuesta&) { return w.p.pausado && !w.p.saltoIniciado; }},
        {"Space released while paused resumes", [](World&) {}, release(Tecla::Espacio),
         [](const World& w, const Respuesta&) { return !w.p.pausado && !w.p.saltoIniciado; }},
        {"Escape pauses and selects resume",
         [](World& w) {
             w.p.pausado = false;
             // Moved off Reanudar, where a new game already stands, so that the return to it can
             // be seen. The P row below shows the other way to pause, which leaves the selection
             // alone.
             w.p.seleccion = ItemMenu::Texturas;
         },
         release(Tecla::Escape),
         [](const World& w, const Respuesta&) { return w.p.pausado && w.p.seleccion == ItemMenu::Reanudar; }},
        {"Up released while paused wraps to quit", [](World&) {}, release(Tecla::Arriba),
         [](const World& w, const Respuesta&) { return w.p.seleccion == ItemMenu::Salir; }},
        {"Down released on quit wraps to resume", [](World& w) { w.p.seleccion = ItemMenu::Salir; },
         release(Tecla::Abajo), [](const World& w, const Respuesta&) { return w.p.seleccion == ItemMenu::Reanudar; }},
        {"Down released while paused moves down", [](World&) {}, release(Tecla::Abajo),
         [](const World& w, const Respuesta&) { return w.p.seleccion == ItemMenu::Velocidad; }},
        {"Down pressed while paused does nothing", [](World&) {}, press(Tecla::Abajo),
         [](const World& w, const Respuesta&) { return w.p.seleccion == ItemMenu::Reanudar; }},
        {"Up while running changes lane", [](World& w) { w.p.pausado = false; }, press(Tecla::Arriba),
         [](const World& w, const Respuesta&) { return w.p.lane == 1 && w.p.saltoIniciado; }},
        {"Up in the last lane does nothing",
         [](World& w) {
             w.p.pausado = false;
             // The lanes run from 0 to 2. At the edge the key must not start a flight either, or
             // the cube would jump in place.
             w.p.lane = 2;
         },
         press(Tecla::Arriba), [](const World& w, const Respuesta&) { return w.p.lane == 2 && !w.p.saltoIniciado; }},
        {"Down in lane 0 does nothing", [](World& w) { w.p.pausado = false; }, release(Tecla::Abajo),
         [](const World& w, const Respuesta&) { return w.p.lane == 0 && !w.p.saltoIniciado; }},
        {"Down released while running changes lane",
         [](World& w) {
             w.p.pausado = false;
             // One lane above the lowest, so that there is room to go down.
             w.p.lane = 1;
         },
         release(Tecla::Abajo), [](const World& w, const Respuesta&) { return w.p.lane == 0 && w.p.saltoIniciado; }},
        {"Up without support does nothing",
         [](World& w) {
             w.p.pausado = false;
             w.p.resultadoSuelo = kSinApoyo;
         },
         press(Tecla::Arriba), [](const World& w, const Respuesta&) { return w.p.lane == 0; }},
        {"P toggles the pause and keeps the selection", [](World& w) { w.p.seleccion = ItemMenu::Alambre; },
         release(Tecla::P),
         [](const World& w, const Respuesta&) { return !w.p.pausado && w.p.seleccion == ItemMenu::Alambre; }},
        {"2 released gives the first-person view", [](World&) {}, release(Tecla::Dos),
         [](const World& w, const Respuesta&) { return w.c.modoCamara == ModoCamara::PrimeraPersona; }},
        {"3 released gives the free camera", [](World&) {}, release(Tecla::Tres),
         [](const World& w, const Respuesta&) { return w.c.modoCamara == ModoCamara::Libre; }},
        {"1 released gives the side view", [](World& w) { w.c.modoCamara = ModoCamara::Libre; }, release(Tecla::Uno),
         [](const World& w, const Respuesta&) { return w.c.modoCamara == ModoCamara::Fija; }},
        {"3 pressed does nothing", [](World&) {}, press(Tecla::Tres),
         [](const World& w, const Respuesta&) { return w.c.modoCamara == ModoCamara::Fija; }},
        {"O hides the menu", [](World&) {}, release(Tecla::O),
         [](const World& w, const Respuesta&) { return w.p.menuOculto; }},
    };
    for (const auto& c : cases) {
        // A new World per row keeps a pause, lane or camera set by one row from reaching the next.
        // The setup has to run before the event, which reads the state it leaves.
        World w;
        c.setup(w);
        const Respuesta r = w.handle(c.event);
        EXPECT_TRUE(c.expected(w, r)) << c.what;
    }
}

// The steps share one World and their order matters: the target moves first alone, then together
// with the eye once the button is down, and the wheel comes last.
TEST(Entrada, MouseMovesTheFreeCamera) {
    World w;
    Evento motion{T::Movimiento};
    motion.xrel = 10;
    motion.yrel = 20;
    w.handle(motion);
    EXPECT_EQ(w.p.centro.x, 0) << "only the free camera follows the mouse";

    w.c.modoCamara = ModoCamara::Libre;
    // The same motion now counts at a tenth of its size: 10 across moves the target by 1. Downward
    // motion lowers it, so 20 gives -2.
    w.handle(motion);
    EXPECT_DOUBLE_EQ(w.p.centro.x, 1);
    EXPECT_DOUBLE_EQ(w.p.centro.y, -2);
    EXPECT_EQ(w.p.ojo.x, 0) << "the eye stays without the button";

    Evento button{T::BotonPulsado};
    button.izquierdo = true;
    w.handle(button);
    EXPECT_TRUE(w.p.botonIzquierdoPulsado);
    // With the button held, eye and target move together: ojo.x goes from 0 to 1 while centro.x
    // goes on from 1 to 2.
    w.handle(motion);
    EXPECT_DOUBLE_EQ(w.p.ojo.x, 1);
    EXPECT_DOUBLE_EQ(w.p.ojo.y, 1);
    EXPECT_DOUBLE_EQ(w.p.centro.x, 2);
    // The event is reused with izquierdo still true, so this is the release of the same button.
    button.tipo = T::BotonSoltado;
    w.handle(button);
    EXPECT_FALSE(w.p.botonIzquierdoPulsado);

    Evento wheel{T::Rueda};
    wheel.ruedaY = 1;
    w.handle(wheel);
    EXPECT_EQ(w.p.ojo.z, 11);
    wheel.ruedaY = -1;
    w.handle(wheel);
    // Two notches back take the eye from 11 to 9, one unit each. The target takes the same steps,
    // so one forward and two back leave centro.z at -1.
    w.handle(wheel);
    EXPECT_EQ(w.p.ojo.z, 9);
    EXPECT_EQ(w.p.centro.z, -1);
    wheel.ruedaY = 0;  // not upwards: backwards
    w.handle(wheel);
    EXPECT_EQ(w.p.ojo.z, 8);
    EXPECT_EQ(w.p.centro.z, -2);
}

TEST(Entrada, PauseMenuItems) {
    World w;
    w.p.seleccion = ItemMenu::Velocidad;
    // The order in which the speeds follow each other from the normal one: fast, low, then normal
    // again. Both arrays must stay in step, since one index reads them.
    const double factors[] = {7.5e-6, 2.5e-6, 5e-6};
    const NivelVelocidad levels[] = {NivelVelocidad::Rapida, NivelVelocidad::Baja, NivelVelocidad::Normal};
    for (int i = 0; i < 3; ++i) {
        w.handle(release(Tecla::Espacio));
        EXPECT_EQ(w.c.nivelVelocidad, levels[i]);
        // An exact comparison, so each level has to set its own constant; a factor scaled from the
        // previous one could differ by rounding.
        EXPECT_EQ(w.c.factor, factors[i]);
    }
    // After three steps the level is Normal again, and this pins its underlying number:
    // renumbering the enum fails here.
    EXPECT_EQ(int(w.c.nivelVelocidad), 202);

    // One release flips one setting, so wireframe and flat shading end up on and the textures, on
    // at the start, end up off.
    for (ItemMenu item : {ItemMenu::Alambre, ItemMenu::Sombreado, ItemMenu::Texturas}) {
        w.p.seleccion = item;
        w.handle(release(Tecla::Espacio));
    }
    EXPECT_TRUE(w.c.alambre);
    EXPECT_TRUE(w.c.sombreadoPlano);
    EXPECT_FALSE(w.c.texturas);
    // Changing a setting must not resume the game, or the next Space would jump instead of using
    // the menu.
    EXPECT_TRUE(w.p.pausado);

    w.p.seleccion = ItemMenu::Salir;
    const Respuesta r = w.handle(release(Tecla::Espacio));
    EXPECT_TRUE(w.p.salir);
    // Quitting from the menu asks for no FIN, unlike Q and closing the window.
    EXPECT_FALSE(r.escribirFin);
}
