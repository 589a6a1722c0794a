#include "Configuracion.h"

#include "Tuning.h"

namespace cindral {

double factorVelocidad(NivelVelocidad nivel) {
    switch (nivel) {
    case NivelVelocidad::Baja: return kFactorBajo;
    case NivelVelocidad::Rapida: return kFactorRapido;
    case NivelVelocidad::Normal: break;
    }
    return kFactorNormal;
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
