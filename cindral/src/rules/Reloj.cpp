/*
 * Subtracts the waits from the gap between readings: 5 ms with 3 ms waited gives 2000.
 */
#include "Reloj.h"

namespace cindral {

long long Reloj::tomarMicrosegundos(Instante ahora) {
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(ahora - anterior_ - espera_).count();
    anterior_ = ahora;
    espera_ = std::chrono::nanoseconds{0};
    return ns / 1000;
}

}  // namespace cindral
