/*
 * Checks how a run moves, lands, jumps and dies, from the queries suelo, alturas and paso up to
 * the functions that change a game in place. Position is kept twice: jugador holds where the
 * player is drawn, while Partida holds the flight's own position and velocity beside progress,
 * lane and rotation. The drawn height trails the flight by a frame, so several tests set the two
 * apart to pin down which one a rule reads.
 */
#include <gtest/gtest.h>

#include "Fisica.h"
#include "Jugador.h"
#include "Partida.h"

using namespace cindral;

namespace {

struct Carrera {
    Nivel nivel{1.0};
    Jugador jugador = crearJugador(nivel);
    Partida p = nuevaPartida(jugador);

    void place(int lane, double y, double progress) {
        // apuntarCarril is passed no lane number, so p.lane has to be set before the call.
        p.lane = lane;
        apuntarCarril(p, jugador, nivel);
        jugador.y = y;
        p.avance = progress;
    }
};

}  // namespace

// Here -2 is a fatal contact, -1 is no support, and any other value is the height that carries the
// player. Height alone does not decide: at 1.0 a prism ahead supports, but a pyramid apex kills.
TEST(Fisica, GroundCheck) {
    const struct {
        const char* what;
        int lane;
        double y, progress, expected;
    } cases[] = {
        {"start", 0, 0.5, 0.0, 0.5},
        {"cell 7 rises above the feet", 0, 0.5, 6.0, -2},
        {"a prism at foot height ahead supports", 0, 1.0, 6.5, 1.0},
        {"a pyramid apex at foot height ahead kills", 0, 1.0, 11.5, -2},
        {"standing on the pyramid of cell 12", 0, 1.0, 12.3, -2},
        {"feet below the pyramid of cell 12", 0, 0.9, 12.3, -2},
        {"above the pyramid of cell 12", 0, 1.2, 12.3, -1},
        {"over the holes", 0, 0.5, 18.0, -1},
        {"above the ground", 0, 0.8, 2.0, -1},
        {"lane 1 on the first ground", 1, 0.5, 15.5, 0.5},
        {"the last cell", 0, 0.5, 99.0, 0.5},
        {"beyond the last cell", 0, 0.5, 99.5, -1},
    };
    for (const auto& c : cases) {
        Carrera r;
        r.place(c.lane, c.y, c.progress);
        EXPECT_EQ(Fisica::instancia().suelo(r.jugador, r.p.avance), c.expected) << c.what;
    }
}

// The lane has cells 0 to 99. Progress 6.5 lies in cell 6 (0.5) with cell 7 (1.0) next; 99.5 still
// has a current cell but no next one, and from 100.0 on both read -1.
TEST(Fisica, CellHeightsAtTheEndOfALane) {
    const Nivel nivel(1.0);
    const struct {
        double progress, next, current;
    } cases[] = {{98.2, 0.5, 0.5}, {99.5, -1, 0.5}, {100.0, -1, -1}, {100.5, -1, -1}, {6.5, 1.0, 0.5}};
    for (const auto& c : cases) {
        const Alturas h = Fisica::instancia().alturas(nivel.carriles[0], c.progress, 1.0);
        EXPECT_EQ(h.siguiente, c.next) << c.progress;
        EXPECT_EQ(h.actual, c.current) << c.progress;
    }
}

TEST(Fisica, BallisticStep) {
    // A step this long tells the formulas apart: the exact fall is 0.125 * kGravedad, while moving
    // at the final speed would give 0.25 * kGravedad.
    const double t = 0.5;
    const Vuelo v = Fisica::instancia().paso({1, 0.5, 0}, {0, kVelocidadSalto, -kVelocidadLateral}, t);
    EXPECT_DOUBLE_EQ(v.velocidad.y, kVelocidadSalto - kGravedad * t);
    EXPECT_DOUBLE_EQ(v.velocidad.z, -kVelocidadLateral);
    EXPECT_DOUBLE_EQ(v.posicion.x, 1);
    EXPECT_DOUBLE_EQ(v.posicion.y, 0.5 + kVelocidadSalto * t - 0.5 * kGravedad * t * t);
    EXPECT_DOUBLE_EQ(v.posicion.z, -kVelocidadLateral * t);
}

// Rotation goes to the nearest quarter turn, halves upward, and then wraps: 315 / 90 = 3.5 becomes
// 4, and 360 becomes 0.
TEST(Fisica, LandingSnapsTheRotationAndKeepsTheFall) {
    const struct {
        double before, after;
    } cases[] = {{44, 0}, {45, 90}, {134.9, 90}, {135, 180}, {224, 180}, {225, 270}, {314, 270}, {315, 0}, {359, 0}};
    for (const auto& c : cases) {
        Carrera r;
        r.place(0, 0.5, 2.0);
        r.p.rotacion = c.before;
        r.p.velocidadVuelo = {1, -3, 2};
        actualizarJugador(r.p, r.jugador, r.nivel);
        EXPECT_EQ(r.p.rotacion, c.after) << c.before;
        EXPECT_EQ(r.p.velocidadVuelo.x, 0);
        EXPECT_EQ(r.p.velocidadVuelo.y, -3);
        EXPECT_EQ(r.p.velocidadVuelo.z, 0);
        EXPECT_EQ(r.jugador.y, 0.5);
    }
}

// The drawn height 1.3 clears both cells, so the flight goes on. The current cell takes precedence
// over the next: at 6.5 a fall from 0.6 ends on 0.5, though the cell ahead is at 1.0, while one
// from 0.95 is lifted to 1.0.
TEST(Fisica, FlightIsClampedToTheSurface) {
    const struct {
        const char* what;
        double progress, flightY, expectedY;
    } cases[] = {{"onto the cell below", 2.0, 0.6, 0.5},
                 {"onto the cell below before the one ahead", 6.5, 0.6, 0.5},
                 {"onto the higher cell ahead", 6.5, 0.95, 1.0}};
    for (const auto& c : cases) {
        Carrera r;
        r.place(0, 1.3, c.progress);
        r.p.posicionVuelo = {0, c.flightY, 0};
        r.p.velocidadVuelo = {0, -3, 0};
        r.p.pasoCuadro = 0.3;
        actualizarJugador(r.p, r.jugador, r.nivel);
        EXPECT_EQ(r.p.resultadoSuelo, kSinApoyo) << c.what;
        EXPECT_EQ(r.jugador.y, c.flightY) << "drawn where the flight was";
        EXPECT_EQ(r.p.posicionVuelo.y, c.expectedY) << c.what;
        EXPECT_DOUBLE_EQ(r.p.rotacion, r.p.pasoCuadro * kGiroPorAvance);
    }
}

// The ground check must judge the drawn 0.9, which is below cell 7's 1.0, and not the flight's
// 1.2.
TEST(Fisica, TheLaggingPositionKillsDuringAFlight) {
    Carrera r;
    r.place(0, 0.9, 6.2);                // drawn below cell 7's top
    r.p.posicionVuelo = {0, 1.2, -0.3};  // although the flight is above it
    r.p.velocidadVuelo = {0, 2, -1};
    r.p.rotacion = 200;
    actualizarJugador(r.p, r.jugador, r.nivel);
    EXPECT_EQ(r.p.resultadoSuelo, kContactoFatal);
    EXPECT_EQ(r.p.avance, 0);
    EXPECT_EQ(r.p.rotacion, 1);
    EXPECT_EQ(r.p.lane, 0);
    EXPECT_EQ(r.jugador.y, 0.5);
    EXPECT_EQ(r.jugador.carril, &r.nivel.carriles[0]);
    EXPECT_EQ(r.p.posicionVuelo.y, 1.2) << "a reset keeps the flight";
    EXPECT_EQ(r.p.velocidadVuelo.z, -1);
}

// A frame of progress dt flies dt / kAvancePorTiempo of flight time.
constexpr double kPaso = 0.3, kTiempo = kPaso / kAvancePorTiempo;
// Where a flight from height y is, and how fast it rises, after the first frame's step.
double alturaTrasPaso(double y) { return y + kVelocidadSalto * kTiempo - 0.5 * kGravedad * kTiempo * kTiempo; }
double subidaTrasPaso() { return kVelocidadSalto - kGravedad * kTiempo; }

TEST(Fisica, JumpAndLaneChangeStartAFlight) {
    Carrera r;
    // This is set before the call because starting a flight also flies its first frame: the rising
    // speed has already lost kGravedad * kTiempo on return.
    r.p.pasoCuadro = kPaso;
    iniciarSalto(r.p, r.jugador);
    EXPECT_TRUE(r.p.saltoIniciado);
    EXPECT_DOUBLE_EQ(r.p.velocidadVuelo.y, subidaTrasPaso());
    EXPECT_DOUBLE_EQ(r.p.posicionVuelo.y, alturaTrasPaso(0.5));

    Carrera up, down;
    up.p.pasoCuadro = down.p.pasoCuadro = kPaso;
    // Going down needs a lane below, so this player begins in lane 1. Higher lanes lie toward
    // negative z, hence the opposite signs.
    down.place(1, 0.5, 17);
    cambiarCarril(up.p, up.jugador, +1);
    cambiarCarril(down.p, down.jugador, -1);
    EXPECT_EQ(up.p.lane, 1);
    EXPECT_EQ(down.p.lane, 0);
    EXPECT_DOUBLE_EQ(up.p.velocidadVuelo.z, -kVelocidadLateral);
    EXPECT_DOUBLE_EQ(down.p.velocidadVuelo.z, kVelocidadLateral);
    EXPECT_DOUBLE_EQ(up.p.posicionVuelo.z, -kVelocidadLateral * kTiempo);
    EXPECT_TRUE(up.p.saltoIniciado && down.p.saltoIniciado);
}

TEST(Fisica, AFlightStartsFromWhereThePlayerIsNotFromTheLastFlight) {
    const struct {
        const char* what;
        int direction;  // 0: a jump
        double vz;
    } cases[] = {
        {"jump", 0, 0}, {"to the next lane", +1, -kVelocidadLateral}, {"to the previous lane", -1, kVelocidadLateral}};
    for (const auto& c : cases) {
        Carrera r;
        r.place(1, 1.5, 30);
        r.jugador.z = -5;
        // None of this may leak into the new flight: y has to start from the drawn 1.5, not 9, and
        // z from -5, not 11.
        r.p.posicionVuelo = {7, 9, 11};  // where a flight before the landing ended
        r.p.velocidadVuelo = {3, -6, 2};
        r.p.pasoCuadro = kPaso;
        if (c.direction == 0) iniciarSalto(r.p, r.jugador);
        else cambiarCarril(r.p, r.jugador, c.direction);
        EXPECT_DOUBLE_EQ(r.p.posicionVuelo.x, 0) << c.what;
        EXPECT_DOUBLE_EQ(r.p.posicionVuelo.y, alturaTrasPaso(1.5)) << c.what;
        EXPECT_DOUBLE_EQ(r.p.posicionVuelo.z, -5 + c.vz * kTiempo) << c.what;
        EXPECT_DOUBLE_EQ(r.p.velocidadVuelo.x, 0) << c.what;
        EXPECT_DOUBLE_EQ(r.p.velocidadVuelo.y, subidaTrasPaso()) << c.what;
        EXPECT_DOUBLE_EQ(r.p.velocidadVuelo.z, c.vz) << c.what;
    }
}

TEST(Fisica, AFallBelowTheCourseResets) {
    for (double y : {kFondo - 0.5, kFondo + 0.1}) {
        Carrera r;
        // Progress starts at 30 so that a value of 0 afterwards can only come from a reset.
        r.place(1, y, 30);
        reiniciarSiCae(r.p, r.jugador, r.nivel);
        EXPECT_EQ(r.p.avance == 0, y < kFondo) << y;
    }
}
