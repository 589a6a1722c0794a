#pragma once
// The game's settings and its course, one record for the whole process.

namespace cindral {

class Nivel;

enum class ModoCamara { Fija = 0, PrimeraPersona = 1, Libre = 2 };
enum class NivelVelocidad { Baja = 201, Normal = 202, Rapida = 203 };

// World units per microsecond of real time at a speed level.
double factorVelocidad(NivelVelocidad nivel);

class Configuracion {
public:
    static Configuracion& instancia();  // made on first use

    // The next speed level (normal, fast, low, normal ...) and its factor.
    void siguienteVelocidad();

    Nivel* nivel = nullptr;
    double factor = 0.0;
    bool alambre = false;
    ModoCamara modoCamara = ModoCamara::Fija;
    bool sombreadoPlano = false;
    double longitudBaldosa = 0.0;
    bool texturas = true;
    NivelVelocidad nivelVelocidad = NivelVelocidad::Normal;
};

}  // namespace cindral
