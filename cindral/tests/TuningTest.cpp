#include <gtest/gtest.h>

#include <algorithm>

#include "Fisica.h"
#include "Tuning.h"

using namespace cindral;

// Worked by hand from gravity 9.8, jump speed 5, sideways speed 4.85, three units of progress per
// unit of flight time and cells one unit long.
TEST(Tuning, DerivedQuantities) {
    const struct {
        const char* name;
        double value, expected;
    } cases[] = {
        {"jump height 25 / 19.6", alturaSalto(), 1.2755102040816326},
        {"air time 10 / 9.8", tiempoVuelo(), 1.0204081632653061},
        {"progress per jump 30 / 9.8", longitudSalto(), 3.0612244897959184},
        {"cells per jump", celdasPorSalto(), 3.0612244897959184},
        {"sideways per lane change 48.5 / 9.8", recorridoLateral(), 4.9489795918367347},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-12) << c.name;
}

// The ballistic step itself, in small steps from level ground, lands after the air time, at the
// jump height's peak and one lane over.
TEST(Tuning, ALaneChangeFlightMatchesTheDerivedQuantities) {
    const double t = 1e-4;
    Punto position{0, 0, 0}, velocity{0, kVelocidadSalto, -kVelocidadLateral};
    double elapsed = 0, peak = 0;
    while (position.y >= 0 && elapsed < 10) {
        const Vuelo v = Fisica::instancia().paso(position, velocity, t);
        position = v.posicion;
        velocity = v.velocidad;
        elapsed += t;
        peak = std::max(peak, position.y);
    }
    EXPECT_NEAR(elapsed, tiempoVuelo(), 2 * t);
    EXPECT_NEAR(peak, alturaSalto(), 1e-6);
    EXPECT_NEAR(-position.z, recorridoLateral(), 2 * t * kVelocidadLateral);
    EXPECT_NEAR(-position.z, kSeparacionCarriles, 0.1);
}
