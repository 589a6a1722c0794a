#include <gtest/gtest.h>

#include "Reloj.h"

using namespace cindral;
using namespace std::chrono;

TEST(Reloj, CountsWholeMicrosecondsLessTheWaits) {
    const Reloj::Instante t0{};
    Reloj reloj(t0);
    EXPECT_EQ(reloj.tomarMicrosegundos(t0 + nanoseconds(16666999)), 16666) << "nanoseconds truncated";
    // Ten seconds on a still picture, then a frame of 17 ms: the frame's time only.
    const Reloj::Instante t1 = t0 + nanoseconds(16666999);
    reloj.descontarEspera(seconds(4));
    reloj.descontarEspera(seconds(6));
    EXPECT_EQ(reloj.tomarMicrosegundos(t1 + seconds(10) + milliseconds(17)), 17000);
    EXPECT_EQ(reloj.tomarMicrosegundos(t1 + seconds(10) + milliseconds(20)), 3000) << "a wait is left out once";
}
