#include "Encuadre.h"

#include <algorithm>
#include <cmath>

namespace cindral {

Encuadre encuadrar(int anchoVentana, int altoVentana) {
    if (anchoVentana <= 0 || altoVentana <= 0) return {0, 0, kAnchoImagen, kAltoImagen, true};
    const double scale = std::min(double(anchoVentana) / kAnchoImagen, double(altoVentana) / kAltoImagen);
    const int w = std::min(anchoVentana, int(std::lround(kAnchoImagen * scale)));
    const int h = std::min(altoVentana, int(std::lround(kAltoImagen * scale)));
    return {(anchoVentana - w) / 2, (altoVentana - h) / 2, w, h, w == anchoVentana && h == altoVentana};
}

double enImagen(double pixeles, const Encuadre& e) { return pixeles * kAnchoImagen / e.ancho; }

}  // namespace cindral
