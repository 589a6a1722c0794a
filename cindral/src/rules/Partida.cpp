#include "Partida.h"

#include "Jugador.h"
#include "Nivel.h"

namespace cindral {

ItemMenu itemAnterior(ItemMenu item) {
    return item == ItemMenu::Reanudar ? ItemMenu::Salir : ItemMenu(int(item) - 1);
}

ItemMenu itemSiguiente(ItemMenu item) {
    return item == ItemMenu::Salir ? ItemMenu::Reanudar : ItemMenu(int(item) + 1);
}

Partida nuevaPartida(const Jugador& jugador) {
    Partida p;
    p.flightPosition = jugador.posicion();
    return p;
}

int puntaje(const Partida& p) { return int(p.progress); }

Camara colocarCamara(Partida& p, const Jugador& j, const Configuracion& c) {
    switch (c.cameraMode) {
    case ModoCamara::Fija:
        p.eye = {0, 3, 10};
        p.centre = {0, 0, 0};
        break;
    case ModoCamara::PrimeraPersona:
        p.eye = {j.x + c.tileLength, j.y + 0.01, j.z + c.tileLength * 0.5};
        p.centre = {p.eye.x + 1, p.eye.y, p.eye.z};
        break;
    case ModoCamara::Libre: break;
    }
    return {p.eye, p.centre};
}

void apuntarCarril(const Partida& p, Jugador& jugador, const Nivel& nivel) {
    if (p.lane >= 0 && p.lane < nivel.numeroCarriles()) jugador.carril = &nivel.carriles[size_t(p.lane)];
}

void avanzarReloj(Partida& p, const Configuracion& c, long long microsegundos) {
    p.frameStep = double(microsegundos) * c.speedFactor;
    if (!p.paused) p.progress += p.frameStep;
}

}  // namespace cindral
