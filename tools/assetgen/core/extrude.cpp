#include "extrude.h"

#include <vector>

namespace ag {

namespace {

// A rectangle of covered pixels, columns x0..x1 - 1 and rows y0..y1 - 1 (row 0 the top).
struct PixelRect {
    int x0, y0, x1, y1;
};

// The covered pixels merged greedily into rectangles, row by row from the top left.
std::vector<PixelRect> coveredRectangles(const Image& img, uint8_t threshold) {
    const int w = img.width(), h = img.height();
    auto covered = [&](int x, int y) {
        const Color c = img.get(x, y);
        return (img.channels() == 4 ? c.a : c.r) >= threshold;
    };
    std::vector<bool> used(size_t(w) * size_t(h), false);
    auto free = [&](int x, int y) { return covered(x, y) && !used[size_t(y) * w + x]; };
    std::vector<PixelRect> rects;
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
            rects.push_back({x, y, x1, y1});
        }
    return rects;
}

}  // namespace

Mesh extrudeMask(const Image& img, float cell, float depth, uint8_t threshold, int material) {
    const int h = img.height();
    Mesh m;
    for (const PixelRect& r : coveredRectangles(img, threshold))
        m.append(
            box({r.x0 * cell, (h - r.y1) * cell, -depth / 2}, {r.x1 * cell, (h - r.y0) * cell, depth / 2}, material));
    return m;
}

Mesh extrudeMaskSurface(const Image& img, float cell, float depth, uint8_t threshold, int material) {
    const int w = img.width(), h = img.height();
    auto covered = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return false;
        const Color c = img.get(x, y);
        return (img.channels() == 4 ? c.a : c.r) >= threshold;
    };
    const float z0 = -depth / 2, z1 = depth / 2;
    auto px = [&](int x) { return x * cell; };
    auto py = [&](int y) { return (h - y) * cell; };  // top edge of image row y
    Mesh m;
    for (const PixelRect& r : coveredRectangles(img, threshold)) {
        addBoxFace(m, {px(r.x0), py(r.y1), z0}, {px(r.x1), py(r.y0), z1}, 0, material);
        addBoxFace(m, {px(r.x0), py(r.y1), z0}, {px(r.x1), py(r.y0), z1}, 1, material);
        // Of each side, the runs whose neighbouring pixels are bare.
        auto bareRuns = [&](int from, int to, auto bare, auto emit) {
            for (int i = from; i < to;) {
                if (!bare(i)) {
                    ++i;
                    continue;
                }
                int end = i + 1;
                while (end < to && bare(end)) ++end;
                emit(i, end);
                i = end;
            }
        };
        for (const int face : {2, 3}) {
            const int column = face == 2 ? r.x1 : r.x0 - 1;
            bareRuns(
                r.y0, r.y1, [&](int y) { return !covered(column, y); },
                [&](int y, int end) { addBoxFace(m, {px(r.x0), py(end), z0}, {px(r.x1), py(y), z1}, face, material); });
        }
        for (const int face : {4, 5}) {
            const int row = face == 4 ? r.y0 - 1 : r.y1;
            bareRuns(
                r.x0, r.x1, [&](int x) { return !covered(x, row); },
                [&](int x, int end) { addBoxFace(m, {px(x), py(r.y1), z0}, {px(end), py(r.y0), z1}, face, material); });
        }
    }
    return m;
}

}  // namespace ag
