/*
 * Checks the state of a run, held in Partida, through the free functions that read or change it:
 * the clock, the score, the menu's visibility and the camera. The tests set fields directly and
 * call one function at a time, without the game loop. The camera test is the exception in that its
 * steps share one Partida, whose stored eye carries over.
 */
#include <gtest/gtest.h>

#include "Jugador.h"
#include "Partida.h"
#include "Tuning.h"

using namespace cindral;

TEST(Partida, StartsPausedAtTheStart) {
    const Nivel nivel(1.0);
    const Partida p = nuevaPartida(crearJugador(nivel));
    EXPECT_TRUE(p.pausado);
    EXPECT_EQ(p.seleccion, ItemMenu::Reanudar);
    EXPECT_EQ(puntaje(p), 0);
    EXPECT_EQ(p.posicionVuelo.y, 0.5);
}

TEST(Partida, TheClockMovesTheRunOnlyWhileRunning) {
    Configuracion c;
    c.factor = kFactorNormal;
    Partida p;
    const double start = p.avance;
    // A default Partida is paused: the frame step is still worked out from the microseconds and
    // the factor, but avance stays put.
    avanzarReloj(p, c, 200000);
    EXPECT_DOUBLE_EQ(p.pasoCuadro, 200000 * kFactorNormal);
    EXPECT_EQ(p.avance, start) << "paused";
    p.pausado = false;
    avanzarReloj(p, c, 400000);
    EXPECT_DOUBLE_EQ(p.pasoCuadro, 400000 * kFactorNormal);
    EXPECT_DOUBLE_EQ(p.avance, start + 400000 * kFactorNormal);
}

TEST(Partida, TheScoreIsTheWholePartOfTheProgress) {
    const struct {
        double progress;
        int score;
    } cases[] = {{0.001, 0}, {0.6, 0}, {1.0, 1}, {6.5, 6}, {6.999, 6}, {99.99, 99}};
    // The fraction is cut off, not rounded, so 6.999 still scores 6.
    for (const auto& c : cases) {
        Partida p;
        p.avance = c.progress;
        EXPECT_EQ(puntaje(p), c.score) << c.progress;
    }
}

TEST(Partida, TheMenuShowsWhilePausedUnlessHidden) {
    const struct {
        bool paused, hidden, visible;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        Partida p;
        p.pausado = c.paused;
        p.menuOculto = c.hidden;
        EXPECT_EQ(menuVisible(p), c.visible) << c.paused << c.hidden;
    }
}

TEST(Partida, CameraModes) {
    const Nivel nivel(1.0);
    Jugador j = crearJugador(nivel);
    j.x = 0;
    j.y = 1.5;
    j.z = -5;
    Configuracion c;
    c.longitudBaldosa = 1.0;
    Partida p;
    // Values unlike those of the other modes, so the free camera passes only by returning the
    // stored eye and centre.
    p.ojo = {7, 7, 7};
    p.centro = {8, 8, 8};

    c.modoCamara = ModoCamara::Libre;
    Camara cam = colocarCamara(p, j, c);
    EXPECT_EQ(cam.ojo.x, 7);
    EXPECT_EQ(cam.centro.z, 8);

    c.modoCamara = ModoCamara::PrimeraPersona;
    cam = colocarCamara(p, j, c);
    // From the player at (0, 1.5, -5) the eye is offset by 1 in x, 0.01 in y and 0.5 in z.
    EXPECT_DOUBLE_EQ(cam.ojo.x, 1);
    EXPECT_DOUBLE_EQ(cam.ojo.y, 1.51);
    EXPECT_DOUBLE_EQ(cam.ojo.z, -4.5);
    EXPECT_DOUBLE_EQ(cam.centro.x, 2);
    EXPECT_DOUBLE_EQ(p.ojo.z, -4.5) << "remembered";

    c.modoCamara = ModoCamara::Fija;
    cam = colocarCamara(p, j, c);
    // The fixed view does not use the eye just remembered.
    EXPECT_EQ(cam.ojo.z, 10);
    EXPECT_EQ(cam.centro.x, 0);
    EXPECT_EQ(cam.arriba.y, 1);
}
