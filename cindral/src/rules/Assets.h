#pragma once
// Every file the game opens, relative to its run directory.
#include <array>
#include <cstddef>

namespace cindral::assets {

inline constexpr const char* kHeroModel = "source/Hero_Model.obj";

inline constexpr const char* kPrismaTierra = "textures/PrismaTierra.jpg";
inline constexpr const char* kMetal = "textures/metal.jpg";
inline constexpr const char* kJugador = "textures/jugador.png";
inline constexpr const char* kPlayer = "textures/player.png";
inline constexpr const char* kCrashFont = "textures/crashFont.png";
inline constexpr const char* kControles = "textures/Controles.png";

// The pause-menu pictures, in loading order; ImagenPausa indexes this list.
inline constexpr std::array<const char*, 11> kPausa = {
    "textures/pause/resume.png",        "textures/pause/quit.png",        "textures/pause/speed-normal.png",
    "textures/pause/speed-low.png",     "textures/pause/speed-fast.png",  "textures/pause/wireframe-on.png",
    "textures/pause/wireframe-off.png", "textures/pause/facetado.png",    "textures/pause/interpolado.png",
    "textures/pause/texturas-on.png",   "textures/pause/texturas-off.png"};

// Every path above once: what the generator writes and the game reads.
inline constexpr auto kRutas = [] {
    std::array<const char*, 7 + kPausa.size()> rutas{kHeroModel, kPrismaTierra, kMetal,    kJugador,
                                                     kPlayer,    kCrashFont,    kControles};
    for (std::size_t i = 0; i < kPausa.size(); ++i) rutas[7 + i] = kPausa[i];
    return rutas;
}();

}  // namespace cindral::assets
