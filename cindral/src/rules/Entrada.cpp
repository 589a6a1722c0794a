#include "Entrada.h"

#include "Fisica.h"
#include "Jugador.h"
#include "Nivel.h"

namespace cindral {

void activarItem(Partida& p, Configuracion& c) {
    switch (p.seleccion) {
    case ItemMenu::Reanudar: p.pausado = false; break;
    case ItemMenu::Velocidad: c.siguienteVelocidad(); break;
    case ItemMenu::Alambre: c.alambre = !c.alambre; break;
    case ItemMenu::Sombreado: c.sombreadoPlano = !c.sombreadoPlano; break;
    case ItemMenu::Texturas: c.texturas = !c.texturas; break;
    case ItemMenu::Salir: p.salir = true; break;
    }
}

Respuesta manejarEvento(Partida& p, Configuracion& c, const Jugador& j, const Nivel& nivel, const Evento& e) {
    using T = Evento::Tipo;
    Respuesta out;
    const bool key = e.tipo == T::TeclaPulsada || e.tipo == T::TeclaSoltada;
    const bool released = e.tipo == T::TeclaSoltada;
    const bool supported = p.resultadoSuelo != kSinApoyo;
    auto isKey = [&](Tecla t) { return key && e.tecla == t; };
    auto isRelease = [&](Tecla t) { return released && e.tecla == t; };

    if (e.tipo == T::Cerrar || isKey(Tecla::Q)) {
        out.escribirFin = true;
        p.salir = true;
    } else if (isRelease(Tecla::F11)) {
        p.enPantallaCompleta = !p.enPantallaCompleta;
        out.pantallaCompleta = true;
    } else if (isKey(Tecla::Espacio) && supported && !p.pausado) {
        iniciarSalto(p, j);
    } else if (isRelease(Tecla::Escape)) {
        p.pausado = !p.pausado;
        p.seleccion = ItemMenu::Reanudar;
    } else if (isRelease(Tecla::Arriba) && p.pausado) {
        p.seleccion = itemAnterior(p.seleccion);
    } else if (isKey(Tecla::Arriba) && !p.pausado && supported && p.lane < nivel.numeroCarriles() - 1) {
        cambiarCarril(p, j, +1);
    } else if (isRelease(Tecla::Abajo) && p.pausado) {
        p.seleccion = itemSiguiente(p.seleccion);
    } else if (isKey(Tecla::Abajo) && !p.pausado && supported && p.lane > 0) {
        cambiarCarril(p, j, -1);
    } else if (isRelease(Tecla::Espacio) && p.pausado) {
        activarItem(p, c);
    } else if (isRelease(Tecla::P)) {
        p.pausado = !p.pausado;
    } else if (isRelease(Tecla::Uno)) {
        c.modoCamara = ModoCamara::Fija;
    } else if (isRelease(Tecla::Dos)) {
        c.modoCamara = ModoCamara::PrimeraPersona;
    } else if (isRelease(Tecla::Tres)) {
        c.modoCamara = ModoCamara::Libre;
    } else if (isRelease(Tecla::O)) {
        p.menuOculto = !p.menuOculto;
    } else if (e.tipo == T::Movimiento && c.modoCamara == ModoCamara::Libre) {
        const double dx = 0.1 * e.xrel, dy = -0.1 * e.yrel;
        if (p.botonIzquierdoPulsado) {
            p.ojo.x += dx;
            p.ojo.y += dy;
        }
        p.centro.x += dx;
        p.centro.y += dy;
    } else if ((e.tipo == T::BotonPulsado || e.tipo == T::BotonSoltado) && e.izquierdo) {
        p.botonIzquierdoPulsado = e.tipo == T::BotonPulsado;
    } else if (e.tipo == T::Rueda) {
        const double dz = e.ruedaY > 0 ? 1 : -1;
        p.ojo.z += dz;
        p.centro.z += dz;
    }
    return out;
}

}  // namespace cindral
