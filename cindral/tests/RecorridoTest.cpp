// The fixed course can be run from the start to the last cells with the real rules: a search
// finds a schedule of jumps and lane changes at a fixed frame time, and the schedule is then
// replayed frame by frame. The schedule is one a person can key: a key at most every tenth of a
// second, and only while the player stands on the ground (no new jump in the frames where a
// fatal contact goes unchecked because a jump has just begun).
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Entrada.h"
#include "Fisica.h"
#include "Jugador.h"

using namespace cindral;

namespace {

enum class Accion { Nada, Saltar, Subir, Bajar };

struct Paso {
    int frame;
    Accion accion;
};

constexpr double kGoal = 97.0;  // the last cells of lane 0

struct Sim {
    const Nivel* nivel;
    Configuracion c;
    Jugador j;
    Partida p;
    long long frameUs;
    int frame = 0;
    int resets = 0;
    int sinceKey = 1 << 20;  // frames since the last key

    // The rules' part of one frame, in the loop's order, up to the event.
    void update() {
        apuntarCarril(p, j, *nivel);
        const double before = p.avance;
        actualizarJugador(p, j, *nivel);
        reiniciarSiCae(p, j, *nivel);
        if (p.avance < before) ++resets;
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

using Key = std::tuple<int, int, double, double, int>;

// Depth-first over the frames where the player is supported; dead keeps the supported states
// from which no schedule reaches the goal.
bool search(Sim s, std::vector<Paso>& plan, std::set<Key>& dead, long& budget) {
    while (true) {
        if (--budget < 0) return false;
        s.update();
        if (s.resets) return false;
        if (s.p.avance >= kGoal && s.supported()) return true;
        if (s.mayKey()) break;
        s.finish(Accion::Nada);
    }
    const Key key{s.frame, s.p.lane, s.j.y, s.p.velocidadVuelo.y, std::min(s.sinceKey, s.keyGap())};
    if (dead.count(key)) return false;
    for (Accion a : {Accion::Nada, Accion::Saltar, Accion::Subir, Accion::Bajar}) {
        if (a == Accion::Subir && s.p.lane + 1 >= s.nivel->numeroCarriles()) continue;
        if (a == Accion::Bajar && s.p.lane == 0) continue;
        Sim next = s;
        next.finish(a);
        if (search(next, plan, dead, budget)) {
            if (a != Accion::Nada) plan.push_back({s.frame, a});
            return true;
        }
    }
    dead.insert(key);
    return false;
}

struct Replay {
    int resets;
    double progress, lowestProgress;
    int lane;
};

Replay replay(const Nivel& nivel, NivelVelocidad speed, long long frameUs, const std::vector<Paso>& plan) {
    Sim s = start(nivel, speed, frameUs);
    size_t next = 0;
    while (s.resets == 0 && !(s.p.avance >= kGoal && s.supported()) && s.frame < 2000000) {
        s.update();
        Accion a = Accion::Nada;
        if (next < plan.size() && plan[next].frame == s.frame) a = plan[next++].accion;
        s.finish(a);
    }
    return {s.resets, s.p.avance, 0, s.p.lane};
}

std::string describe(const std::vector<Paso>& plan, double step) {
    const char* names[] = {"", "jump", "up", "down"};
    std::string out;
    for (const Paso& p : plan) {
        char line[48];
        std::snprintf(line, sizeof line, "%s@%.2f ", names[int(p.accion)], 0.001 + p.frame * step);
        out += line;
    }
    return out;
}

}  // namespace

TEST(Recorrido, TheCourseCanBeRunToTheEndAtEverySpeed) {
    const Nivel nivel(1.0);
    for (NivelVelocidad speed : {NivelVelocidad::Baja, NivelVelocidad::Normal, NivelVelocidad::Rapida})
        for (long long frameUs : {16667LL, 10000LL}) {
            std::vector<Paso> plan;
            std::set<Key> dead;
            long budget = 20000000;
            const bool found = search(start(nivel, speed, frameUs), plan, dead, budget);
            ASSERT_TRUE(found) << "speed " << int(speed) << " frame " << frameUs << " us";
            std::vector<Paso> schedule(plan.rbegin(), plan.rend());
            const Replay r = replay(nivel, speed, frameUs, schedule);
            const double step = double(frameUs) * factorVelocidad(speed);
            EXPECT_EQ(r.resets, 0) << describe(schedule, step);
            EXPECT_GE(r.progress, kGoal) << describe(schedule, step);
            EXPECT_EQ(r.lane, 0);
            std::printf("speed %d, %lld us a frame: %s\n", int(speed), frameUs, describe(schedule, step).c_str());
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
        EXPECT_NEAR(s.p.avance - from, 3.06, 0.2) << int(speed);
        EXPECT_LE(highest - 0.5, 25 / (2 * 9.8) + 1e-9) << int(speed);
        EXPECT_EQ(s.resets, 0);
    }
}
