#include "Obstaculo.h"

#include "Assets.h"

using assets::kSpikeTexture;
using assets::kStoneTexture;

Cubo::Cubo(const TextureLoader& load) : Obstaculo(1, load(kStoneTexture), false) {}
void Cubo::draw(int cell, bool textures, ObstaculoPainter& painter) const { painter.unitCube(cell, texture, textures); }
void Cubo::leaveOut(ObstaculoPainter& painter) const { painter.boxLeftOut(); }

DobleCubo::DobleCubo(const TextureLoader& load) : Obstaculo(2, load(kStoneTexture), false) {}
void DobleCubo::draw(int cell, bool textures, ObstaculoPainter& painter) const {
    painter.column(cell, 2, texture, textures);
}
void DobleCubo::leaveOut(ObstaculoPainter& painter) const { painter.boxLeftOut(); }

TripleCubo::TripleCubo(const TextureLoader& load) : Obstaculo(3, load(kStoneTexture), false) {}
void TripleCubo::draw(int cell, bool textures, ObstaculoPainter& painter) const {
    painter.column(cell, 3, texture, textures);
}
void TripleCubo::leaveOut(ObstaculoPainter& painter) const { painter.boxLeftOut(); }

Pincho::Pincho(const TextureLoader& load) : Obstaculo(1, load(kSpikeTexture), true) {}
void Pincho::draw(int cell, bool textures, ObstaculoPainter& painter) const {
    painter.pyramid(cell, texture, textures);
}
void Pincho::leaveOut(ObstaculoPainter& painter) const { painter.pyramidLeftOut(); }
