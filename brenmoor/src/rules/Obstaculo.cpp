#include "Obstaculo.h"

namespace {
const char* const kStone = "../texturas/stone.png";
const char* const kSpike = "../texturas/pincho.png";
}  // namespace

Cubo::Cubo(const TextureLoader& load) : Obstaculo(1, load(kStone), false) {}
void Cubo::draw(int cell, bool textures, ObstaculoPainter& painter) const {
    painter.unitCube(cell, texture, textures);
}

DobleCubo::DobleCubo(const TextureLoader& load) : Obstaculo(2, load(kStone), false) {}
void DobleCubo::draw(int cell, bool textures, ObstaculoPainter& painter) const {
    painter.column(cell, 2, texture, textures);
}

TripleCubo::TripleCubo(const TextureLoader& load) : Obstaculo(3, load(kStone), false) {}
void TripleCubo::draw(int cell, bool textures, ObstaculoPainter& painter) const {
    painter.column(cell, 3, texture, textures);
}

Pincho::Pincho(const TextureLoader& load) : Obstaculo(1, load(kSpike), true) {}
void Pincho::draw(int cell, bool textures, ObstaculoPainter& painter) const {
    painter.pyramid(cell, texture, textures);
}
