#include "MenuPausa.h"

namespace cindral {

ImagenPausa imagenItem(ItemMenu item, const Configuracion& c) {
    switch (item) {
    case ItemMenu::Reanudar: return ImagenPausa::Resume;
    case ItemMenu::Velocidad:
        switch (c.nivelVelocidad) {
        case NivelVelocidad::Baja: return ImagenPausa::SpeedLow;
        case NivelVelocidad::Normal: return ImagenPausa::SpeedNormal;
        case NivelVelocidad::Rapida: return ImagenPausa::SpeedFast;
        }
        return ImagenPausa::Ninguna;
    case ItemMenu::Alambre: return c.alambre ? ImagenPausa::WireframeOn : ImagenPausa::WireframeOff;
    case ItemMenu::Sombreado: return c.sombreadoPlano ? ImagenPausa::Facetado : ImagenPausa::Interpolado;
    case ItemMenu::Texturas: return c.texturas ? ImagenPausa::TexturasOn : ImagenPausa::TexturasOff;
    case ItemMenu::Salir: return ImagenPausa::Quit;
    }
    return ImagenPausa::Ninguna;
}

std::array<ItemDibujado, kItems> itemsMenu(ItemMenu seleccion, const Configuracion& c) {
    std::array<ItemDibujado, kItems> items{};
    // Accumulated in single precision, as the pictures are laid out.
    float y = kMenuArriba;
    ItemMenu item = ItemMenu::Reanudar;
    for (auto& out : items) {
        out = {imagenItem(item, c),
               item == seleccion ? kBrilloSeleccion : kBrilloResto,
               {kMenuIzquierda, y, kMenuDerecha, y + kAltoItem}};
        y += kAltoItem;
        item = itemSiguiente(item);
    }
    return items;
}

}  // namespace cindral
