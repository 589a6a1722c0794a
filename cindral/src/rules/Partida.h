#pragma once
// The state of the loop: the run, the pause menu, the camera and the window mode.
#include "Configuracion.h"
#include "Objeto.h"

namespace cindral {

class Jugador;
class Nivel;

enum class ItemMenu { Reanudar = 101, Velocidad = 102, Alambre = 103, Sombreado = 104, Texturas = 105, Salir = 106 };
ItemMenu itemAnterior(ItemMenu item);   // wraps from the first to the last
ItemMenu itemSiguiente(ItemMenu item);  // wraps from the last to the first

// Results of a ground check below zero; any other value is the supporting height.
constexpr int kSinApoyo = -1;
constexpr int kContactoFatal = -2;

struct Partida {
    double avance = 0.001;    // distance run; the score is its integer part
    double pasoCuadro = 0.0;  // distance of the last frame
    bool pausado = true;
    bool menuOculto = false;
    ItemMenu seleccion = ItemMenu::Reanudar;
    int lane = 0;
    int resultadoSuelo = kSinApoyo;
    bool saltoIniciado = false;  // set for the frame a jump or lane change begins
    double rotacion = 0.0;       // degrees about -z
    Punto posicionVuelo;
    Punto velocidadVuelo;
    Punto ojo{0, 3, 10};
    Punto centro{0, 0, 0};
    bool enPantallaCompleta = false;
    bool botonIzquierdoPulsado = false;
    bool salir = false;
};

// A new loop state with the flight starting where the player stands.
Partida nuevaPartida(const Jugador& jugador);

int puntaje(const Partida& p);
// The pause menu is drawn while paused, unless hidden.
bool menuVisible(const Partida& p);

struct Camara {
    Punto ojo, centro, arriba{0, 1, 0};
};
// Chooses the eye and centre for the camera mode and remembers them.
Camara colocarCamara(Partida& p, const Jugador& jugador, const Configuracion& c);

// Points the player at the cells of the lane the loop is in.
void apuntarCarril(const Partida& p, Jugador& jugador, const Nivel& nivel);

// The clock's step: microseconds since the last frame give the next frame step, which the
// run advances by unless paused.
void avanzarReloj(Partida& p, const Configuracion& c, long long microsegundos);

}  // namespace cindral
