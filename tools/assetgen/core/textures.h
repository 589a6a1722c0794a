#pragma once
// Procedural textures that look like their names. All tile seamlessly where it makes
// sense (grass, dirt, stone, wood, metal, lava, floor) and depend only on their seed.
#include "image.h"

namespace ag {

Image grassTexture(int size, uint32_t seed = 1);
Image dirtTexture(int size, uint32_t seed = 2);
Image stoneTexture(int size, uint32_t seed = 3);  // cobbles / blocks with mortar
Image rockTexture(int size, uint32_t seed = 4);   // rough grey rock surface
Image woodTexture(int size, uint32_t seed = 5);   // planks with grain
Image barkTexture(int size, uint32_t seed = 6);
Image leavesTexture(int size, uint32_t seed = 7);
Image metalTexture(int size, uint32_t seed = 8);  // brushed plate with rivets
Image lavaTexture(int size, uint32_t seed = 9);
Image starfieldTexture(int width, int height, uint32_t seed = 10);                      // night sky / galaxy
Image skyTexture(int width, int height, Color top, Color horizon, uint32_t seed = 11);  // clouds
Image tiledFloorTexture(int size, int tiles, Color a, Color b, uint32_t seed = 12);
// A cube face: a framed, bevelled square with a glowing inner emblem, for a player cube.
Image cubeFaceTexture(int size, Color base, Color accent, uint32_t seed = 13);
// A spike texture: metallic stripes converging upwards.
Image spikeTexture(int size, Color base, uint32_t seed = 14);
// Grass on top, dirt below (the side of a grass block); grassFraction of the height.
Image grassSideTexture(int size, float grassFraction = 0.25f, uint32_t seed = 15);
Image slabTexture(int size, uint32_t seed = 16);  // smooth stone slab with bevel

}  // namespace ag
