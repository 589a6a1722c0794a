#pragma once
// The game's clock: the time each frame runs, taken from a steady clock, less the time the loop
// spent waiting for input on a still picture, which the game does not run.
#include <chrono>

namespace cindral {

class Reloj {
public:
    using Instante = std::chrono::steady_clock::time_point;
    explicit Reloj(Instante inicio) : anterior_(inicio) {}

    // Whole microseconds since the last reading, the waits left out (nanoseconds truncated); the
    // next reading counts from ahora.
    long long tomarMicrosegundos(Instante ahora);
    // Time spent waiting on a still picture since the last reading.
    void descontarEspera(std::chrono::nanoseconds espera) { espera_ += espera; }

private:
    Instante anterior_;
    std::chrono::nanoseconds espera_{0};
};

}  // namespace cindral
