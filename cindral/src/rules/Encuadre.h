#pragma once
// Where the 640 x 480 picture goes in a window of any size (a fullscreen window takes the
// screen's): scaled to fit and centred, the rest left black; and pointer motion read back in
// the picture's pixels.
namespace cindral {

constexpr int kAnchoImagen = 640, kAltoImagen = 480;

struct Encuadre {
    int x, y, ancho, alto;  // in the window's pixels, from its bottom-left corner
    bool llenaVentana;      // no bars: the picture is the whole window
};

Encuadre encuadrar(int anchoVentana, int altoVentana);

// A distance across the window's pixels, in the picture's.
double enImagen(double pixeles, const Encuadre& e);

}  // namespace cindral
