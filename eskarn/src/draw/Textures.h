#pragma once
// The game's textures: one GL texture name per slot, each file uploaded once at start.
#include <array>

#include "Assets.h"

using TextureNames = std::array<unsigned, kTextureSlotCount>;

// Generates the names and loads every slot's file in slot order. A file that cannot be
// read leaves its slot an empty texture and is named on standard error.
TextureNames loadTextures();
