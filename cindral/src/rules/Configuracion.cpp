#include "Configuracion.h"

namespace cindral {

double factorVelocidad(NivelVelocidad nivel) {
    switch (nivel) {
    case NivelVelocidad::Baja: return 2.5e-6;
    case NivelVelocidad::Rapida: return 7.5e-6;
    case NivelVelocidad::Normal: break;
    }
    return 5e-6;
}

Configuracion& Configuracion::instancia() {
    static Configuracion settings;
    return settings;
}

void Configuracion::siguienteVelocidad() {
    switch (speedLevel) {
    case NivelVelocidad::Baja: speedLevel = NivelVelocidad::Normal; break;
    case NivelVelocidad::Normal: speedLevel = NivelVelocidad::Rapida; break;
    case NivelVelocidad::Rapida: speedLevel = NivelVelocidad::Baja; break;
    }
    speedFactor = factorVelocidad(speedLevel);
}

}  // namespace cindral
