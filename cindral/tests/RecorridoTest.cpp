// The fixed course can be run from the start to the last cells with the real rules: a search
// finds a schedule of jumps and lane changes at each of several frame times, and it is then
// replayed frame by frame. The schedule is one a person can key: a key at most every tenth of a
// second, and only while the player stands on the ground (no new jump in the frames where a
// fatal contact goes unchecked because a jump has just begun).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "Entrada.h"
#include "Fisica.h"
#include "Jugador.h"
#include "Nivel.h"
#include "ScheduleSearch.h"

using namespace cindral;

namespace {

enum class Accion { Nada, Saltar, Subir, Bajar };

constexpr double kGoal = 97.0;  // the last cells of lane 0

struct Sim {
    static constexpr int kInputs = 3;  // Saltar, Subir and Bajar

    const Nivel* nivel;
    Configuracion c;
    Jugador j;
    Partida p;
    long long frameUs;
    int frame = 0;
    int resets = 0;
    int sinceKey = 1 << 20;  // frames since the last key
    // Where the last reset came from: the lane, the distance and whether it was a fatal contact.
    int stopLane = 0;
    double stopAt = 0;
    bool stopFatal = false;

    // The rules' part of one frame, in the loop's order, up to the event.
    void update() {
        apuntarCarril(p, j, *nivel);
        const double before = p.avance;
        const int lane = p.lane;
        actualizarJugador(p, j, *nivel);
        reiniciarSiCae(p, j, *nivel);
        if (p.avance < before) {
            ++resets;
            stopLane = lane;
            stopAt = before;
            stopFatal = p.resultadoSuelo == kContactoFatal;
        }
    }
    // The event, through the input table as the keys would give it, then the clock.
    void finish(Accion a) {
        const Tecla keys[] = {Tecla::Otra, Tecla::Espacio, Tecla::Arriba, Tecla::Abajo};
        if (a != Accion::Nada) {
            Evento e;
            e.tipo = Evento::Tipo::TeclaPulsada;
            e.tecla = keys[int(a)];
            manejarEvento(p, c, j, *nivel, e);
        }
        avanzarReloj(p, c, frameUs);
        ++frame;
        sinceKey = a == Accion::Nada ? sinceKey + 1 : 1;
    }
    bool supported() const { return p.resultadoSuelo != kSinApoyo; }
    bool standing() const { return p.resultadoSuelo >= 0; }
    int keyGap() const { return int(100000 / frameUs) + 1; }
    bool mayKey() const { return standing() && sinceKey >= keyGap(); }

    // The search's view: a state after the rules' part of a frame, the key still to come.
    support::Run status() const {
        if (resets) return support::Run::Lost;
        return p.avance >= kGoal && supported() ? support::Run::Won : support::Run::Running;
    }
    bool mayPress(int a) const {
        if (!mayKey()) return false;
        if (Accion(a) == Accion::Subir) return p.lane + 1 < nivel->numeroCarriles();
        if (Accion(a) == Accion::Bajar) return p.lane > 0;
        return true;
    }
    void advance(int a) {
        finish(Accion(a));
        update();
    }
    std::tuple<int, double, double, int> key() const {
        return {p.lane, j.y, p.velocidadVuelo.y, std::min(sinceKey, keyGap())};
    }
    double progress() const { return stopAt; }
    std::string why() const {
        const int cell = int(std::floor(stopAt / nivel->tile + (stopFatal ? 1 : 0)));
        char line[96];
        if (stopFatal)
            std::snprintf(line, sizeof line, "a stack %.2f high in lane %d, cell %d (hit at %.2f)",
                          alturaPila(nivel->carriles[stopLane], cell), stopLane, cell, stopAt);
        else std::snprintf(line, sizeof line, "a fall in lane %d at cell %d (at %.2f)", stopLane, cell, stopAt);
        return line;
    }
};

Sim start(const Nivel& nivel, NivelVelocidad speed, long long frameUs) {
    Sim s{&nivel, Configuracion{}, crearJugador(nivel), Partida{}, frameUs};
    s.c.longitudBaldosa = 1.0;
    s.c.nivelVelocidad = speed;
    s.c.factor = factorVelocidad(speed);
    s.p = nuevaPartida(s.j);
    s.p.pausado = false;
    return s;
}

// The search's start: the first frame's rules done, its key to be chosen.
Sim begin(const Nivel& nivel, NivelVelocidad speed, long long frameUs) {
    Sim s = start(nivel, speed, frameUs);
    s.update();
    return s;
}

std::string describe(const std::vector<support::Press>& plan, double step) {
    const char* names[] = {"", "jump", "up", "down"};
    std::string out;
    for (const support::Press& p : plan) {
        char line[48];
        std::snprintf(line, sizeof line, "%s@%.2f ", names[p.input], 0.001 + p.frame * step);
        out += line;
    }
    return out;
}

}  // namespace

TEST(Recorrido, TheCourseCanBeRunToTheEndAtEverySpeed) {
    const Nivel nivel(1.0);
    for (NivelVelocidad speed : {NivelVelocidad::Baja, NivelVelocidad::Normal, NivelVelocidad::Rapida})
        for (long long frameUs : {5000LL, 10000LL, 16667LL, 33333LL}) {
            const support::SearchResult found = support::findSchedule(begin(nivel, speed, frameUs), 20000000);
            ASSERT_TRUE(found.won) << "speed " << int(speed) << " frame " << frameUs << " us: " << found.failure();
            const Sim end = support::replay(begin(nivel, speed, frameUs), found.presses, 2000000);
            const double step = double(frameUs) * factorVelocidad(speed);
            EXPECT_EQ(end.resets, 0) << describe(found.presses, step);
            EXPECT_GE(end.p.avance, kGoal) << describe(found.presses, step);
            EXPECT_EQ(end.p.lane, 0);
            std::printf("speed %d, %lld us a frame: %s\n", int(speed), frameUs, describe(found.presses, step).c_str());
        }
}

TEST(Recorrido, AJumpCoversAboutThreeCellsAtAnySpeed) {
    const Nivel nivel(1.0);
    for (NivelVelocidad speed : {NivelVelocidad::Baja, NivelVelocidad::Normal, NivelVelocidad::Rapida}) {
        Sim s = start(nivel, speed, 16667);
        s.p.avance = 0.5;
        double highest = 0;
        s.update();
        s.finish(Accion::Nada);  // the first frame has no frame step yet
        s.update();
        s.finish(Accion::Saltar);
        const double from = s.p.avance;
        s.update();  // the frame the flight begins: the ground check still finds the ground
        s.finish(Accion::Nada);
        do {
            s.update();
            highest = std::max(highest, s.j.y);
            s.finish(Accion::Nada);
        } while (!s.supported() && s.frame < 1000);
        EXPECT_NEAR(s.p.avance - from, longitudSalto(), 0.2) << int(speed);
        EXPECT_LE(highest - 0.5, alturaSalto() + 1e-9) << int(speed);
        EXPECT_EQ(s.resets, 0);
    }
}
