/*
 * Checks manejarEvento by sending it one event at a time and looking at the state it leaves and
 * the Respuesta it returns. Each test builds a World, whose loop starts paused with the player
 * standing, and sends events through handle. The first test runs a table of independent cases,
 * each on a new World; the mouse and menu tests send a sequence to one World, so their expected
 * values build on earlier steps. Where an event must do nothing, the text from estado is compared
 * before and after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "Entrada.h"
#include "Jugador.h"

using namespace cindral;

namespace {

using T = Evento::Tipo;

Evento key(T tipo, Tecla tecla) {
    Evento e;
    e.tipo = tipo;
    e.tecla = tecla;
    return e;
}
Evento press(Tecla t) { return key(T::TeclaPulsada, t); }
Evento release(Tecla t) { return key(T::TeclaSoltada, t); }

// The order of the members matters: C++ initialises them as declared, so the level exists before
// the player made from it, and the player before the loop state made from that.
struct World {
    Nivel nivel{1.0};
    Jugador jugador = crearJugador(nivel);
    Partida p = nuevaPartida(jugador);
    Configuracion c;
    World() {
        // The default in Partida is kSinApoyo, with which jumps and lane changes are refused, so
        // the rows that expect one need a height here; 0 is a valid one.
        p.resultadoSuelo = 0;  // standing
        p.pasoCuadro = 0.1;
    }
    Respuesta handle(const Evento& e) { return manejarEvento(p, c, jugador, nivel, e); }
};

// Everything an event may change, to tell that an event changed nothing.
std::string estado(const World& w) {
    // One string lets a single comparison cover the whole state, and a failed EXPECT_EQ prints
    // both versions. Numbers show six significant digits, the stream's default.
    std::ostringstream out;
    auto punto = [&](const Punto& q) { out << q.x << "," << q.y << "," << q.z << " "; };
    const Partida& p = w.p;
    out << p.avance << " " << p.pasoCuadro << " " << p.pausado << p.menuOculto << " " << int(p.seleccion) << " "
        << p.lane << " " << p.resultadoSuelo << " " << p.saltoIniciado << " " << p.rotacion << " ";
    for (const Punto& q : {p.posicionVuelo, p.velocidadVuelo, p.ojo, p.centro}) punto(q);
    out << p.enPantallaCompleta << p.botonIzquierdoPulsado << p.salir << " | " << w.c.factor << " " << w.c.alambre
        << int(w.c.modoCamara) << w.c.sombreadoPlano << w.c.texturas << int(w.c.nivelVelocidad) << " | ";
    punto(w.jugador.posicion());
    return out.str();
}

// Needed by the rows about a run, since the loop starts paused and Space, Up and Down then work
// the menu instead.
void running(World& w) { w.p.pausado = false; }

}  // namespace

// Each row prepares a World, sends one event and checks the result with expected; a nullptr there
// means that nothing may change. Rows for one key vary press or release, paused or running, and
// support, because the action depends on them: Space released resumes from the menu but jumps in a
// run.
TEST(Entrada, FirstMatchingRowWins) {
    const struct {
        const char* what;
        std::function<void(World&)> setup;
        Evento event;
        std::function<bool(const World&, const Respuesta&)> expected;
    } cases[] = {
        // Q and closing the window, in either state.
        {"Q pressed quits with FIN", [](World&) {}, press(Tecla::Q),
         [](const World& w, const Respuesta& r) { return w.p.salir && r.escribirFin; }},
        {"Q released quits too", [](World&) {}, release(Tecla::Q),
         [](const World& w, const Respuesta& r) { return w.p.salir && r.escribirFin; }},
        {"Q pressed while running quits", running, press(Tecla::Q),
         [](const World& w, const Respuesta& r) { return w.p.salir && r.escribirFin; }},
        {"closing the window quits with FIN", [](World&) {}, Evento{T::Cerrar},
         [](const World& w, const Respuesta& r) { return w.p.salir && r.escribirFin; }},
        // F11, on release only, both ways.
        {"F11 released goes fullscreen", [](World&) {}, release(Tecla::F11),
         [](const World& w, const Respuesta& r) { return w.p.enPantallaCompleta && r.pantallaCompleta; }},
        {"F11 released again goes back to the window", [](World& w) { w.p.enPantallaCompleta = true; },
         release(Tecla::F11),
         [](const World& w, const Respuesta& r) { return !w.p.enPantallaCompleta && r.pantallaCompleta; }},
        {"F11 pressed does nothing", [](World&) {}, press(Tecla::F11), nullptr},
        // Space while running: a jump on any key event, with support.
        {"Space pressed while running jumps", running, press(Tecla::Espacio),
         [](const World& w, const Respuesta&) { return w.p.saltoIniciado && !w.p.pausado; }},
        {"Space released while running jumps", running, release(Tecla::Espacio),
         [](const World& w, const Respuesta&) { return w.p.saltoIniciado && !w.p.pausado; }},
        {"Space without support does nothing",
         [](World& w) {
             w.p.pausado = false;
             // Overrides the height set by the World constructor; with the run unpaused, the
             // missing support is the one reason left to refuse the jump.
             w.p.resultadoSuelo = kSinApoyo;
         },
         press(Tecla::Espacio), nullptr},
        {"Space on the frame of a fatal contact jumps",
         [](World& w) {
             w.p.pausado = false;
             // Also a negative result, yet the jump starts: only kSinApoyo refuses it, so a
             // handler that refused every value below zero would fail this row.
             w.p.resultadoSuelo = kContactoFatal;
         },
         press(Tecla::Espacio), [](const World& w, const Respuesta&) { return w.p.saltoIniciado; }},
        // Space while paused: the selected item on release.
        {"Space pressed while paused does nothing", [](World&) {}, press(Tecla::Espacio), nullptr},
        {"Space released while paused resumes", [](World&) {}, release(Tecla::Espacio),
         [](const World& w, const Respuesta&) { return !w.p.pausado && !w.p.saltoIniciado; }},
        {"Space released while paused on wireframe toggles it", [](World& w) { w.p.seleccion = ItemMenu::Alambre; },
         release(Tecla::Espacio),
         [](const World& w, const Respuesta&) { return w.c.alambre && w.p.pausado && !w.p.saltoIniciado; }},
        // Escape, on release only, both ways, always back to the first item.
        {"Escape released pauses and selects resume",
         [](World& w) {
             w.p.pausado = false;
             // The selection starts away from Reanudar because that is the default, and a row
             // starting there could not show that Escape resets it.
             w.p.seleccion = ItemMenu::Texturas;
         },
         release(Tecla::Escape),
         [](const World& w, const Respuesta&) { return w.p.pausado && w.p.seleccion == ItemMenu::Reanudar; }},
        {"Escape released while paused resumes and selects resume",
         [](World& w) { w.p.seleccion = ItemMenu::Texturas; }, release(Tecla::Escape),
         [](const World& w, const Respuesta&) { return !w.p.pausado && w.p.seleccion == ItemMenu::Reanudar; }},
        {"Escape pressed while running does nothing", running, press(Tecla::Escape), nullptr},
        {"Escape pressed while paused does nothing", [](World& w) { w.p.seleccion = ItemMenu::Texturas; },
         press(Tecla::Escape), nullptr},
        // Up and Down while paused: the selection on release, wrapping at both ends.
        {"Up released while paused moves up", [](World& w) { w.p.seleccion = ItemMenu::Alambre; },
         release(Tecla::Arriba), [](const World& w, const Respuesta&) { return w.p.seleccion == ItemMenu::Velocidad; }},
        {"Up released while paused wraps to quit", [](World&) {}, release(Tecla::Arriba),
         [](const World& w, const Respuesta&) { return w.p.seleccion == ItemMenu::Salir; }},
        {"Up pressed while paused does nothing", [](World& w) { w.p.seleccion = ItemMenu::Alambre; },
         press(Tecla::Arriba), nullptr},
        {"Down released while paused moves down", [](World&) {}, release(Tecla::Abajo),
         [](const World& w, const Respuesta&) { return w.p.seleccion == ItemMenu::Velocidad; }},
        {"Down released on quit wraps to resume", [](World& w) { w.p.seleccion = ItemMenu::Salir; },
         release(Tecla::Abajo), [](const World& w, const Respuesta&) { return w.p.seleccion == ItemMenu::Reanudar; }},
        {"Down pressed while paused does nothing", [](World&) {}, press(Tecla::Abajo), nullptr},
        // Up and Down while running: a lane change on any key event, with support, within the lanes.
        {"Up pressed while running changes lane", running, press(Tecla::Arriba),
         [](const World& w, const Respuesta&) { return w.p.lane == 1 && w.p.saltoIniciado; }},
        {"Up released while running changes lane",
         [](World& w) {
             w.p.pausado = false;
             w.p.lane = 1;
         },
         release(Tecla::Arriba), [](const World& w, const Respuesta&) { return w.p.lane == 2 && w.p.saltoIniciado; }},
        {"Up in the last lane does nothing",
         [](World& w) {
             w.p.pausado = false;
             // Lanes run from 0 to 2, so Up has nowhere to go, and it must not set saltoIniciado
             // either; the compared text holds both.
             w.p.lane = 2;
         },
         press(Tecla::Arriba), nullptr},
        {"Up without support does nothing",
         [](World& w) {
             w.p.pausado = false;
             w.p.resultadoSuelo = kSinApoyo;
         },
         press(Tecla::Arriba), nullptr},
        {"Up on the frame of a fatal contact changes lane",
         [](World& w) {
             w.p.pausado = false;
             w.p.resultadoSuelo = kContactoFatal;
         },
         press(Tecla::Arriba), [](const World& w, const Respuesta&) { return w.p.lane == 1 && w.p.saltoIniciado; }},
        {"Down pressed while running changes lane",
         [](World& w) {
             w.p.pausado = false;
             // Down lowers the lane number, so the row must start above 0; here 2 becomes 1.
             w.p.lane = 2;
         },
         press(Tecla::Abajo), [](const World& w, const Respuesta&) { return w.p.lane == 1 && w.p.saltoIniciado; }},
        {"Down released while running changes lane",
         [](World& w) {
             w.p.pausado = false;
             w.p.lane = 1;
         },
         release(Tecla::Abajo), [](const World& w, const Respuesta&) { return w.p.lane == 0 && w.p.saltoIniciado; }},
        {"Down in lane 0 does nothing", running, release(Tecla::Abajo), nullptr},
        {"Down without support does nothing",
         [](World& w) {
             w.p.pausado = false;
             // With the lane left at 0 the lane limit alone would refuse Down, and the row would
             // say nothing about support.
             w.p.lane = 1;
             w.p.resultadoSuelo = kSinApoyo;
         },
         press(Tecla::Abajo), nullptr},
        {"Down on the frame of a fatal contact changes lane",
         [](World& w) {
             w.p.pausado = false;
             w.p.lane = 2;
             w.p.resultadoSuelo = kContactoFatal;
         },
         release(Tecla::Abajo), [](const World& w, const Respuesta&) { return w.p.lane == 1 && w.p.saltoIniciado; }},
        // P, on release only, both ways, the selection kept.
        {"P released while paused resumes and keeps the selection", [](World& w) { w.p.seleccion = ItemMenu::Alambre; },
         release(Tecla::P),
         [](const World& w, const Respuesta&) { return !w.p.pausado && w.p.seleccion == ItemMenu::Alambre; }},
        {"P released while running pauses and keeps the selection",
         [](World& w) {
             w.p.pausado = false;
             // An item other than Reanudar tells P from Escape, which would move the selection
             // back to the first item.
             w.p.seleccion = ItemMenu::Sombreado;
         },
         release(Tecla::P),
         [](const World& w, const Respuesta&) { return w.p.pausado && w.p.seleccion == ItemMenu::Sombreado; }},
        {"P pressed while paused does nothing", [](World&) {}, press(Tecla::P), nullptr},
        {"P pressed while running does nothing", running, press(Tecla::P), nullptr},
        // The cameras and the menu's visibility, on release only, in either state.
        {"2 released gives the first-person view", [](World&) {}, release(Tecla::Dos),
         [](const World& w, const Respuesta&) { return w.c.modoCamara == ModoCamara::PrimeraPersona; }},
        {"3 released while running gives the free camera", running, release(Tecla::Tres),
         [](const World& w, const Respuesta&) { return w.c.modoCamara == ModoCamara::Libre && !w.p.pausado; }},
        {"1 released gives the side view", [](World& w) { w.c.modoCamara = ModoCamara::Libre; }, release(Tecla::Uno),
         [](const World& w, const Respuesta&) { return w.c.modoCamara == ModoCamara::Fija; }},
        {"1 pressed does nothing", [](World& w) { w.c.modoCamara = ModoCamara::Libre; }, press(Tecla::Uno), nullptr},
        {"2 pressed does nothing", [](World&) {}, press(Tecla::Dos), nullptr},
        {"3 pressed does nothing", [](World&) {}, press(Tecla::Tres), nullptr},
        {"O released hides the menu", [](World&) {}, release(Tecla::O),
         [](const World& w, const Respuesta&) { return w.p.menuOculto && w.p.pausado; }},
        {"O released again shows it", [](World& w) { w.p.menuOculto = true; }, release(Tecla::O),
         [](const World& w, const Respuesta&) { return !w.p.menuOculto; }},
        {"O pressed does nothing", [](World&) {}, press(Tecla::O), nullptr},
        {"another key does nothing", running, release(Tecla::Otra), nullptr},
        {"another event does nothing", [](World&) {}, Evento{}, nullptr},
    };
    for (const auto& c : cases) {
        // A new World per row keeps the rows independent, so one can be added or moved without
        // inheriting a lane, a pause or a setting.
        World w;
        c.setup(w);
        // Taken after setup, so that the row's own preparation does not count as a change made by
        // the event.
        const std::string before = estado(w);
        const Respuesta r = w.handle(c.event);
        if (c.expected) {
            EXPECT_TRUE(c.expected(w, r)) << c.what;
        } else {
            EXPECT_EQ(estado(w), before) << c.what;
            // The response is not part of the text from estado, so its flags need a check of their
            // own.
            EXPECT_FALSE(r.escribirFin || r.pantallaCompleta) << c.what;
        }
    }
}

// The steps share one World, so their order matters. A motion with xrel 10 and yrel 20 moves the
// centre by 1 in x and by -2 in y; with the left button held the eye moves by the same amounts.
TEST(Entrada, MouseMovesTheFreeCamera) {
    World w;
    Evento motion{T::Movimiento};
    motion.xrel = 10;
    motion.yrel = 20;
    for (ModoCamara other : {ModoCamara::Fija, ModoCamara::PrimeraPersona}) {
        w.c.modoCamara = other;
        // In the free mode a held button makes the eye move as well, so holding it here shows that
        // neither point moves in the other two modes.
        w.p.botonIzquierdoPulsado = true;
        const std::string before = estado(w);
        w.handle(motion);
        EXPECT_EQ(estado(w), before) << "only the free camera follows the mouse";
        // Cleared so that the free camera steps below start without the button; otherwise their
        // first motion would move the eye too.
        w.p.botonIzquierdoPulsado = false;
    }

    w.c.modoCamara = ModoCamara::Libre;
    w.handle(motion);
    EXPECT_DOUBLE_EQ(w.p.centro.x, 1);
    EXPECT_DOUBLE_EQ(w.p.centro.y, -2);
    EXPECT_EQ(w.p.ojo.x, 0) << "the eye stays without the button";

    Evento button{T::BotonPulsado};
    button.izquierdo = true;
    w.handle(button);
    EXPECT_TRUE(w.p.botonIzquierdoPulsado);
    w.handle(motion);
    // The eye starts at (0, 3, 10), so a step of 1 and -2 takes it to x = 1 and y = 1.
    EXPECT_DOUBLE_EQ(w.p.ojo.x, 1);
    EXPECT_DOUBLE_EQ(w.p.ojo.y, 1);
    EXPECT_DOUBLE_EQ(w.p.centro.x, 2);
    // The izquierdo field is left at its default, so this release belongs to another button and
    // must not clear the flag.
    Evento right{T::BotonSoltado};
    w.handle(right);
    EXPECT_TRUE(w.p.botonIzquierdoPulsado) << "another button leaves the left one held";
    button.tipo = T::BotonSoltado;
    w.handle(button);
    EXPECT_FALSE(w.p.botonIzquierdoPulsado);
    w.handle(motion);
    EXPECT_DOUBLE_EQ(w.p.ojo.x, 1) << "released, the eye stays again";
    EXPECT_DOUBLE_EQ(w.p.centro.x, 3);

    // The wheel moves eye and centre together along z, one unit an event: over the first three
    // events the eye goes from 10 to 11, 10 and 9, and the centre from 0 to 1, 0 and -1.
    Evento wheel{T::Rueda};
    wheel.ruedaY = 1;
    w.handle(wheel);
    EXPECT_EQ(w.p.ojo.z, 11);
    wheel.ruedaY = -1;
    w.handle(wheel);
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
    // Expected after each release, starting from the normal speed. The level and its factor must
    // change together, and the selection must stay on Velocidad for the next release to reach it
    // again.
    const double factors[] = {kFactorRapido, kFactorBajo, kFactorNormal};
    const NivelVelocidad levels[] = {NivelVelocidad::Rapida, NivelVelocidad::Baja, NivelVelocidad::Normal};
    for (int i = 0; i < 3; ++i) {
        w.handle(release(Tecla::Espacio));
        EXPECT_EQ(w.c.nivelVelocidad, levels[i]);
        EXPECT_EQ(w.c.factor, factors[i]);
    }
    // The level is back at Normal after three steps, so this fixes the number behind that
    // enumerator.
    EXPECT_EQ(int(w.c.nivelVelocidad), 202);

    for (ItemMenu item : {ItemMenu::Alambre, ItemMenu::Sombreado, ItemMenu::Texturas}) {
        w.p.seleccion = item;
        w.handle(release(Tecla::Espacio));
    }
    // One release for each item: wireframe and flat shading end on, textures end off.
    EXPECT_TRUE(w.c.alambre);
    EXPECT_TRUE(w.c.sombreadoPlano);
    EXPECT_FALSE(w.c.texturas);
    // Had an option resumed the run, the next Space release would be a jump and the quit item
    // below would not be reached.
    EXPECT_TRUE(w.p.pausado);

    w.p.seleccion = ItemMenu::Salir;
    const Respuesta r = w.handle(release(Tecla::Espacio));
    EXPECT_TRUE(w.p.salir);
    // Quitting from the menu leaves escribirFin unset, unlike Q or closing the window, which set
    // it along with salir.
    EXPECT_FALSE(r.escribirFin);
}
