#include "Entrada.h"

#include "Fisica.h"
#include "Jugador.h"
#include "Nivel.h"

namespace cindral {

void activarItem(Partida& p, Configuracion& c) {
    switch (p.seleccion) {
    case ItemMenu::Reanudar: p.paused = false; break;
    case ItemMenu::Velocidad: c.siguienteVelocidad(); break;
    case ItemMenu::Alambre: c.wireframe = !c.wireframe; break;
    case ItemMenu::Sombreado: c.flatShading = !c.flatShading; break;
    case ItemMenu::Texturas: c.textures = !c.textures; break;
    case ItemMenu::Salir: p.quit = true; break;
    }
}

Respuesta manejarEvento(Partida& p, Configuracion& c, const Jugador& j, const Nivel& nivel, const Evento& e) {
    using T = Evento::Tipo;
    Respuesta out;
    const bool key = e.tipo == T::TeclaPulsada || e.tipo == T::TeclaSoltada;
    const bool released = e.tipo == T::TeclaSoltada;
    const bool supported = p.groundResult != kSinApoyo;
    auto isKey = [&](Tecla t) { return key && e.tecla == t; };
    auto isRelease = [&](Tecla t) { return released && e.tecla == t; };

    if (e.tipo == T::Cerrar || isKey(Tecla::Q)) {
        out.escribirFin = true;
        p.quit = true;
    } else if (isRelease(Tecla::F11)) {
        p.fullscreen = !p.fullscreen;
        out.pantallaCompleta = true;
    } else if (isKey(Tecla::Espacio) && supported && !p.paused) {
        iniciarSalto(p, j);
    } else if (isRelease(Tecla::Escape)) {
        p.paused = !p.paused;
        p.seleccion = ItemMenu::Reanudar;
    } else if (isRelease(Tecla::Arriba) && p.paused) {
        p.seleccion = itemAnterior(p.seleccion);
    } else if (isKey(Tecla::Arriba) && !p.paused && supported && p.lane < nivel.numeroCarriles() - 1) {
        cambiarCarril(p, j, +1);
    } else if (isRelease(Tecla::Abajo) && p.paused) {
        p.seleccion = itemSiguiente(p.seleccion);
    } else if (isKey(Tecla::Abajo) && !p.paused && supported && p.lane > 0) {
        cambiarCarril(p, j, -1);
    } else if (isRelease(Tecla::Espacio) && p.paused) {
        activarItem(p, c);
    } else if (isRelease(Tecla::P)) {
        p.paused = !p.paused;
    } else if (isRelease(Tecla::Uno)) {
        c.cameraMode = ModoCamara::Fija;
    } else if (isRelease(Tecla::Dos)) {
        c.cameraMode = ModoCamara::PrimeraPersona;
    } else if (isRelease(Tecla::Tres)) {
        c.cameraMode = ModoCamara::Libre;
    } else if (isRelease(Tecla::O)) {
        p.menuHidden = !p.menuHidden;
    } else if (e.tipo == T::Movimiento && c.cameraMode == ModoCamara::Libre) {
        const double dx = 0.1 * e.xrel, dy = -0.1 * e.yrel;
        if (p.leftButtonHeld) {
            p.eye.x += dx;
            p.eye.y += dy;
        }
        p.centre.x += dx;
        p.centre.y += dy;
    } else if ((e.tipo == T::BotonPulsado || e.tipo == T::BotonSoltado) && e.izquierdo) {
        p.leftButtonHeld = e.tipo == T::BotonPulsado;
    } else if (e.tipo == T::Rueda) {
        const double dz = e.ruedaY > 0 ? 1 : -1;
        p.eye.z += dz;
        p.centre.z += dz;
    }
    return out;
}

}  // namespace cindral
