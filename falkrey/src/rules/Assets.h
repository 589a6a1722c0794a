#pragma once
// Every file the game opens, relative to the directory it runs from, and the most bytes a
// file of each kind may hold: a larger one is refused unread.
#include <cstdint>

namespace assets {

constexpr std::uintmax_t kMiB = std::uintmax_t(1) << 20;
constexpr std::uintmax_t kMaxObstacleFileBytes = 1 * kMiB;
constexpr std::uintmax_t kMaxModelBytes = 8 * kMiB;
constexpr std::uintmax_t kMaxMusicBytes = 32 * kMiB;
constexpr std::uintmax_t kMaxPictureBytes = 16 * kMiB;

constexpr const char* kObstacleFile = "../posicion_obstaculos.txt";
constexpr const char* kModelFile = "../HEXABOUND VX.obj";
constexpr const char* kMusicFile = "../audio/audio_partida.mp3";

constexpr const char* kGalaxyTexture = "../texturas/galaxy.jpg";
constexpr const char* kFloorTexture = "../texturas/piso.jpg";
constexpr const char* kBarTexture = "../texturas/barra.png";
constexpr const char* kCubeTexture = "../texturas/cubo.png";
constexpr const char* kWallTexture = "../texturas/pared.png";
constexpr const char* kBlockTexture = "../texturas/bloque.png";
constexpr const char* kMainMenuTexture = "../texturas/menuPrincipal.png";
constexpr const char* kSlowTexture = "../texturas/velLenta.png";
constexpr const char* kFastTexture = "../texturas/velRapida.png";
constexpr const char* kWireOffTexture = "../texturas/wireOff.png";
constexpr const char* kWireOnTexture = "../texturas/wireOn.png";
constexpr const char* kTexOnTexture = "../texturas/texOn.png";
constexpr const char* kTexOffTexture = "../texturas/texOff.png";
constexpr const char* kSmoothTexture = "../texturas/luzInterpolado.png";
constexpr const char* kFlatTexture = "../texturas/luzFacetado.png";
constexpr const char* kWinTexture = "../texturas/victoria.png";

constexpr const char* kAll[] = {
    kObstacleFile, kModelFile,     kMusicFile,       kGalaxyTexture, kFloorTexture, kBarTexture,     kCubeTexture,
    kWallTexture,  kBlockTexture,  kMainMenuTexture, kSlowTexture,   kFastTexture,  kWireOffTexture, kWireOnTexture,
    kTexOnTexture, kTexOffTexture, kSmoothTexture,   kFlatTexture,   kWinTexture,
};

}  // namespace assets
