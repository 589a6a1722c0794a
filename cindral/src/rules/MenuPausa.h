#pragma once
// The pause menu's layout: six picture items, the selected one bright, and the controls picture.
#include <array>

#include "Configuracion.h"
#include "Partida.h"

namespace cindral {

// Indexes of assets::kPausa; Ninguna keeps the texture bound before.
enum class ImagenPausa {
    Resume,
    Quit,
    SpeedNormal,
    SpeedLow,
    SpeedFast,
    WireframeOn,
    WireframeOff,
    Facetado,
    Interpolado,
    TexturasOn,
    TexturasOff,
    Ninguna
};

// A rectangle of the window as the unit square: x from 0 at the left, y from 0 at the top.
struct Rectangulo {
    float x0, y0, x1, y1;
};

// The six items stand in a column, each one below the last, the first at the top.
constexpr float kMenuIzquierda = 0.2f, kMenuDerecha = 0.8f, kMenuArriba = 0.2f, kAltoItem = 0.1f;
constexpr int kItems = 6;
// The picture of the controls, along the bottom.
constexpr Rectangulo kControles{0.01f, 0.86f, 0.99f, 0.99f};
constexpr float kBrilloSeleccion = 1.0f, kBrilloResto = 0.5f;

struct ItemDibujado {
    ImagenPausa imagen;
    float brillo;  // kBrilloSeleccion for the selected item, kBrilloResto for the others
    Rectangulo area;
};

// The item's picture for the current settings.
ImagenPausa imagenItem(ItemMenu item, const Configuracion& c);
std::array<ItemDibujado, kItems> itemsMenu(ItemMenu seleccion, const Configuracion& c);

}  // namespace cindral
