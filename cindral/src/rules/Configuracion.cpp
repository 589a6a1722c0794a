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
    switch (nivelVelocidad) {
    case NivelVelocidad::Baja: nivelVelocidad = NivelVelocidad::Normal; break;
    case NivelVelocidad::Normal: nivelVelocidad = NivelVelocidad::Rapida; break;
    case NivelVelocidad::Rapida: nivelVelocidad = NivelVelocidad::Baja; break;
    }
    factor = factorVelocidad(nivelVelocidad);
}

}  // namespace cindral
