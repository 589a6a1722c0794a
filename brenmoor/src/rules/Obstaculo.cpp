#include "Obstaculo.h"

#include "Assets.h"

using assets::kSpikeTexture;
using assets::kStoneTexture;

Cubo::Cubo(const TextureLoader& load) : Obstaculo(1, load(kStoneTexture), false) {}
void Cubo::draw(int cell, bool textures, ObstaculoPainter& painter) const {
    painter.unitCube(cell, texture, textures);
}

DobleCubo::DobleCubo(const TextureLoader& load) : Obstaculo(2, load(kStoneTexture), false) {}
void DobleCubo::draw(int cell, bool textures, ObstaculoPainter& painter) const {
    painter.column(cell, 2, texture, textures);
}

TripleCubo::TripleCubo(const TextureLoader& load) : Obstaculo(3, load(kStoneTexture), false) {}
void TripleCubo::draw(int cell, bool textures, ObstaculoPainter& painter) const {
    painter.column(cell, 3, texture, textures);
}

Pincho::Pincho(const TextureLoader& load) : Obstaculo(1, load(kSpikeTexture), true) {}
void Pincho::draw(int cell, bool textures, ObstaculoPainter& painter) const {
    painter.pyramid(cell, texture, textures);
}
