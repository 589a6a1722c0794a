#include "extrude.h"

#include <vector>

namespace ag {

Mesh extrudeMask(const Image& img, float cell, float depth, uint8_t threshold, int material) {
    const int w = img.width(), h = img.height();
    auto covered = [&](int x, int y) {
        const Color c = img.get(x, y);
        return (img.channels() == 4 ? c.a : c.r) >= threshold;
    };
    std::vector<bool> used(size_t(w) * size_t(h), false);
    auto free = [&](int x, int y) { return covered(x, y) && !used[size_t(y) * w + x]; };
    Mesh m;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!free(x, y)) continue;
            int x1 = x + 1;
            while (x1 < w && free(x1, y)) ++x1;
            int y1 = y + 1;
            for (; y1 < h; ++y1) {
                bool whole = true;
                for (int i = x; i < x1 && whole; ++i) whole = free(i, y1);
                if (!whole) break;
            }
            for (int j = y; j < y1; ++j)
                for (int i = x; i < x1; ++i) used[size_t(j) * w + i] = true;
            m.append(box({x * cell, (h - y1) * cell, -depth / 2}, {x1 * cell, (h - y) * cell, depth / 2}, material));
        }
    return m;
}

}  // namespace ag
