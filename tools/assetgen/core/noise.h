#pragma once
// Deterministic noise: the same seed always gives the same picture.
#include <cstdint>

namespace ag {

uint32_t hash32(uint32_t x, uint32_t y, uint32_t seed);
float hashUnit(uint32_t x, uint32_t y, uint32_t seed);  // 0..1

// Smooth value noise in 0..1. period > 0 makes it tile every period units.
float valueNoise(float x, float y, uint32_t seed, int period = 0);
// Sum of octaves of value noise, normalised to 0..1.
float fbm(float x, float y, int octaves, uint32_t seed, int period = 0);
// Distance from (x, y) to the nearest and second nearest cell point (Worley noise),
// in cell units; cellId receives a hash of the nearest cell.
void worley(float x, float y, uint32_t seed, float& nearest, float& second, uint32_t& cellId, int period = 0);

// A small deterministic generator for scattering things.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    uint32_t next();
    float unit();  // 0..1
    float range(float lo, float hi);
    int range(int lo, int hiInclusive);

private:
    uint32_t state_;
};

}  // namespace ag
