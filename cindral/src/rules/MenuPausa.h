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

struct ItemDibujado {
    ImagenPausa imagen;
    float brillo;  // 1 for the selected item, 0.5 for the others
    float y0, y1;  // top and bottom, x runs from 0.2 to 0.8
};

// The item's picture for the current settings.
ImagenPausa imagenItem(ItemMenu item, const Configuracion& c);
std::array<ItemDibujado, 6> itemsMenu(ItemMenu seleccion, const Configuracion& c);

}  // namespace cindral
