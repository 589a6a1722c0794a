#include "Partida.h"

#include "Jugador.h"
#include "Nivel.h"

namespace cindral {

ItemMenu itemAnterior(ItemMenu item) { return item == ItemMenu::Reanudar ? ItemMenu::Salir : ItemMenu(int(item) - 1); }

ItemMenu itemSiguiente(ItemMenu item) { return item == ItemMenu::Salir ? ItemMenu::Reanudar : ItemMenu(int(item) + 1); }

Partida nuevaPartida(const Jugador& jugador) {
    Partida p;
    p.posicionVuelo = jugador.posicion();
    return p;
}

int puntaje(const Partida& p) { return int(p.avance); }

bool menuVisible(const Partida& p) { return p.pausado && !p.menuOculto; }

Camara colocarCamara(Partida& p, const Jugador& j, const Configuracion& c) {
    switch (c.modoCamara) {
    case ModoCamara::Fija:
        p.ojo = {0, 3, 10};
        p.centro = {0, 0, 0};
        break;
    case ModoCamara::PrimeraPersona:
        p.ojo = {j.x + c.longitudBaldosa, j.y + 0.01, j.z + c.longitudBaldosa * 0.5};
        p.centro = {p.ojo.x + 1, p.ojo.y, p.ojo.z};
        break;
    case ModoCamara::Libre: break;
    }
    return {p.ojo, p.centro};
}

void apuntarCarril(const Partida& p, Jugador& jugador, const Nivel& nivel) {
    if (p.lane >= 0 && p.lane < nivel.numeroCarriles()) jugador.carril = &nivel.carriles[size_t(p.lane)];
}

void avanzarReloj(Partida& p, const Configuracion& c, long long microsegundos) {
    p.pasoCuadro = double(microsegundos) * c.factor;
    if (!p.pausado) p.avance += p.pasoCuadro;
}

}  // namespace cindral
