#pragma once
// The numbers of the player's motion, and the quantities a person tunes the game by.

namespace cindral {

// Physics.
constexpr double kGravedad = 9.8;           // downward acceleration of a flight, units per time unit squared
constexpr double kVelocidadSalto = 5.0;     // upward speed a jump or lane change starts with
constexpr double kVelocidadLateral = 4.85;  // sideways speed of a lane change
constexpr double kAvancePorTiempo = 3.0;    // progress run per time unit of flight (a frame flies dt / 3)
constexpr double kGiroPorAvance = 60.0;     // degrees the cube turns in flight per unit of progress
constexpr double kFondo = -10.0;            // a player whose feet drop below this height starts over

// The course and the clock.
constexpr double kLongitudBaldosa = 1.0;     // length of one cell along a lane
constexpr double kSeparacionCarriles = 5.0;  // lane k lies at z = -5k
constexpr double kFactorBajo = 2.5e-6;       // progress per microsecond at the low speed
constexpr double kFactorNormal = 5e-6;       // ... at the normal speed, which the game starts with
constexpr double kFactorRapido = 7.5e-6;     // ... at the fast speed

// Derived: a jump from level ground, in flight time units and course units.
constexpr double alturaSalto() { return kVelocidadSalto * kVelocidadSalto / (2 * kGravedad); }
constexpr double tiempoVuelo() { return 2 * kVelocidadSalto / kGravedad; }
// Progress run during one jump, the same at every speed: progress and flight time both scale with it.
constexpr double longitudSalto() { return tiempoVuelo() * kAvancePorTiempo; }
constexpr double celdasPorSalto() { return longitudSalto() / kLongitudBaldosa; }
// Sideways distance of one lane change.
constexpr double recorridoLateral() { return kVelocidadLateral * tiempoVuelo(); }

// A lane change carries the cube one lane over: it lands within a tenth of a cell of the next lane.
static_assert(recorridoLateral() - kSeparacionCarriles < 0.1 * kLongitudBaldosa &&
                  kSeparacionCarriles - recorridoLateral() < 0.1 * kLongitudBaldosa,
              "the sideways speed must carry the cube one lane in one jump");

}  // namespace cindral
