#include "noise.h"

#include <cmath>

namespace ag {

uint32_t hash32(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

float hashUnit(uint32_t x, uint32_t y, uint32_t seed) { return (hash32(x, y, seed) & 0xffffffu) / float(0xffffff); }

static int wrap(int v, int period) {
    if (period <= 0) return v;
    int m = v % period;
    return m < 0 ? m + period : m;
}

float valueNoise(float x, float y, uint32_t seed, int period) {
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    auto at = [&](int cx, int cy) {
        return hashUnit(static_cast<uint32_t>(wrap(cx, period)), static_cast<uint32_t>(wrap(cy, period)), seed);
    };
    float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float fbm(float x, float y, int octaves, uint32_t seed, int period) {
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * valueNoise(x, y, seed + o * 1013u, period);
        norm += amp;
        amp *= 0.5f;
        x *= 2;
        y *= 2;
        if (period > 0) period *= 2;
    }
    return norm > 0 ? sum / norm : 0;
}

void worley(float x, float y, uint32_t seed, float& nearest, float& second, uint32_t& cellId, int period) {
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    nearest = second = 1e9f;
    cellId = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int cx = ix + dx, cy = iy + dy;
            uint32_t wx = static_cast<uint32_t>(wrap(cx, period)), wy = static_cast<uint32_t>(wrap(cy, period));
            float px = cx + hashUnit(wx, wy, seed), py = cy + hashUnit(wx, wy, seed + 77u);
            float d = std::hypot(px - x, py - y);
            if (d < nearest) {
                second = nearest;
                nearest = d;
                cellId = hash32(wx, wy, seed + 991u);
            } else if (d < second) {
                second = d;
            }
        }
}

uint32_t Rng::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}
float Rng::unit() { return (next() & 0xffffffu) / float(0xffffff); }
float Rng::range(float lo, float hi) { return lo + (hi - lo) * unit(); }
int Rng::range(int lo, int hi) {
    return hi <= lo ? lo : lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1));
}

}  // namespace ag
