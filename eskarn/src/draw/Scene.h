#pragma once
// The 3D scene: the level's boxes, the player cube, the models and the spikes' cones.
#include "GameState.h"
#include "Models.h"
#include "Textures.h"

void drawScene(const GameState& s, const TextureNames& textures, const ModelLists& models);
