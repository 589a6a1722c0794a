#include <gtest/gtest.h>

#include "Entrada.h"
#include "Fisica.h"
#include "Jugador.h"
#include "Quietud.h"

using namespace cindral;

namespace {

// The rules' part of the loop, frame by frame, and what the stillness says after each.
struct Loop {
    Nivel nivel{kLongitudBaldosa};
    Jugador jugador = crearJugador(nivel);
    Partida p = nuevaPartida(jugador);
    Configuracion c;
    Quietud quietud;
    Loop() {
        c.longitudBaldosa = kLongitudBaldosa;
        c.factor = kFactorNormal;
    }
    bool frame(const Evento* e = nullptr) {
        colocarCamara(p, jugador, c);
        apuntarCarril(p, jugador, nivel);
        actualizarJugador(p, jugador, nivel);
        reiniciarSiCae(p, jugador, nivel);
        if (e) manejarEvento(p, c, jugador, nivel, *e);
        avanzarReloj(p, c, 16667);
        return quietud.registrarCuadro(p, c, jugador);
    }
    // Frames until the stillness holds, at most limit; how many it took.
    int untilStill(int limit = 1000) {
        for (int n = 1; n <= limit; ++n)
            if (frame()) return n;
        return -1;
    }
};

Evento key(Evento::Tipo tipo, Tecla tecla) {
    Evento e;
    e.tipo = tipo;
    e.tecla = tecla;
    return e;
}

}  // namespace

TEST(Quietud, ThePausedStartIsStillFromItsSecondFrame) {
    Loop l;
    EXPECT_FALSE(l.frame()) << "the first frame has nothing to compare with";
    EXPECT_TRUE(l.frame());
    EXPECT_TRUE(l.frame());
}

TEST(Quietud, AnEventThatChangesThePictureDrawsOneMoreFrame) {
    const Evento down = key(Evento::Tipo::TeclaSoltada, Tecla::Abajo);
    const Evento hide = key(Evento::Tipo::TeclaSoltada, Tecla::O);
    const Evento pressed = key(Evento::Tipo::TeclaPulsada, Tecla::Abajo);  // changes nothing while paused
    Evento motion{Evento::Tipo::Movimiento};
    motion.xrel = 5;
    Loop l;
    ASSERT_EQ(l.untilStill(), 2);
    EXPECT_FALSE(l.frame(&down)) << "the selection moved";
    EXPECT_TRUE(l.frame());
    EXPECT_FALSE(l.frame(&hide)) << "the menu hid";
    EXPECT_TRUE(l.frame());
    EXPECT_TRUE(l.frame(&pressed));
    EXPECT_TRUE(l.frame(&motion)) << "the side view does not follow the mouse";
    l.c.modoCamara = ModoCamara::Libre;
    EXPECT_FALSE(l.frame(&motion)) << "the free camera does";
    EXPECT_TRUE(l.frame());
}

TEST(Quietud, NothingIsStillWhileRunning) {
    Loop l;
    l.p.pausado = false;
    for (int n = 0; n < 200; ++n) EXPECT_FALSE(l.frame()) << n;
}

// A jump or a lane change goes on while paused, and the picture with it, until the player lands;
// in the first-person view the camera follows the landing a frame late.
TEST(Quietud, AFlightGoesOnWhilePausedUntilTheLanding) {
    for (ModoCamara mode : {ModoCamara::Fija, ModoCamara::PrimeraPersona})
        for (int direction : {0, +1}) {
            Loop l;
            l.c.modoCamara = mode;
            l.p.pausado = false;
            l.p.avance = 15.5;  // where both lane 0 and lane 1 have ground ahead
            l.frame();
            l.frame();
            if (direction == 0) iniciarSalto(l.p, l.jugador);
            else cambiarCarril(l.p, l.jugador, direction);
            l.p.pausado = true;
            int flying = 0;
            while (!l.frame() && flying < 1000) ++flying;
            EXPECT_GT(flying, 10) << "still in mid-flight";
            EXPECT_LT(flying, 1000);
            EXPECT_NE(l.p.resultadoSuelo, kSinApoyo) << "landed";
            const Jugador landed = l.jugador;
            EXPECT_TRUE(l.frame());
            EXPECT_EQ(l.jugador.y, landed.y);
            EXPECT_EQ(l.p.lane, direction);
        }
}

TEST(Quietud, AQuitIsNeverWaitedOn) {
    Loop l;
    ASSERT_EQ(l.untilStill(), 2);
    l.p.salir = true;
    EXPECT_FALSE(l.frame());
}
