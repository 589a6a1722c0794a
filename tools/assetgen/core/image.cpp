#include "image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "files.h"
#include "stb_image_write.h"

namespace ag {

static uint8_t clampByte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

Color rgb(int r, int g, int b, int a) { return {clampByte(r), clampByte(g), clampByte(b), clampByte(a)}; }

Color mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto m = [t](uint8_t x, uint8_t y) { return clampByte(static_cast<int>(std::lround(x + (y - x) * t))); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Color shade(Color c, float f) {
    return {clampByte(static_cast<int>(std::lround(c.r * f))), clampByte(static_cast<int>(std::lround(c.g * f))),
            clampByte(static_cast<int>(std::lround(c.b * f))), c.a};
}

Image::Image(int width, int height, int channels, Color fillColor)
    : w_(std::max(width, 0)),
      h_(std::max(height, 0)),
      ch_(channels == 4 ? 4 : 3),
      px_(static_cast<size_t>(w_) * h_ * ch_) {
    fill(fillColor);
}

Color Image::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
    const uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * ch_];
    return {p[0], p[1], p[2], ch_ == 4 ? p[3] : uint8_t(255)};
}

void Image::set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * ch_];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    if (ch_ == 4) p[3] = c.a;
}

void Image::blend(int x, int y, Color c) { blend(x, y, c, 1.0f); }

void Image::blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    float a = (c.a / 255.0f) * std::clamp(coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    Color d = get(x, y);
    float da = d.a / 255.0f;
    float outA = a + da * (1.0f - a);
    auto ch = [&](uint8_t s, uint8_t t) {
        if (outA <= 0.0f) return uint8_t(0);
        return clampByte(static_cast<int>(std::lround((s * a + t * da * (1.0f - a)) / outA)));
    };
    set(x, y, {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), clampByte(static_cast<int>(std::lround(outA * 255)))});
}

void Image::fill(Color c) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) set(x, y, c);
}

void Image::fillRect(int x, int y, int w, int h, Color c) {
    for (int j = std::max(y, 0); j < std::min(y + h, h_); ++j)
        for (int i = std::max(x, 0); i < std::min(x + w, w_); ++i) blend(i, j, c);
}

void Image::fillRoundedRect(int x, int y, int w, int h, int radius, Color c) {
    float r = static_cast<float>(std::min({radius, w / 2, h / 2}));
    for (int j = std::max(y, 0); j < std::min(y + h, h_); ++j) {
        for (int i = std::max(x, 0); i < std::min(x + w, w_); ++i) {
            float px = i + 0.5f, py = j + 0.5f;
            float cx = std::clamp(px, x + r, x + w - r);
            float cy = std::clamp(py, y + r, y + h - r);
            float d = std::hypot(px - cx, py - cy);
            float cov = r <= 0 ? 1.0f : std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            if (cov > 0) blend(i, j, c, cov);
        }
    }
}

void Image::strokeRect(int x, int y, int w, int h, int t, Color c) {
    fillRect(x, y, w, t, c);
    fillRect(x, y + h - t, w, t, c);
    fillRect(x, y + t, t, h - 2 * t, c);
    fillRect(x + w - t, y + t, t, h - 2 * t, c);
}

void Image::verticalGradient(int x, int y, int w, int h, Color top, Color bottom) {
    for (int j = 0; j < h; ++j) {
        Color c = mix(top, bottom, h > 1 ? j / float(h - 1) : 0.0f);
        for (int i = 0; i < w; ++i) blend(x + i, y + j, c);
    }
}

void Image::fillCircle(float cx, float cy, float radius, Color c) {
    int x0 = static_cast<int>(std::floor(cx - radius - 1)), x1 = static_cast<int>(std::ceil(cx + radius + 1));
    int y0 = static_cast<int>(std::floor(cy - radius - 1)), y1 = static_cast<int>(std::ceil(cy + radius + 1));
    for (int j = y0; j <= y1; ++j)
        for (int i = x0; i <= x1; ++i) {
            float d = std::hypot(i + 0.5f - cx, j + 0.5f - cy);
            float cov = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            if (cov > 0) blend(i, j, c, cov);
        }
}

// Four samples a pixel; either winding fills.
void Image::fillTriangle(float ax, float ay, float bx, float by, float cx, float cy, Color c) {
    auto edge = [](float x0, float y0, float x1, float y1, float px, float py) {
        return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
    };
    const float area = edge(ax, ay, bx, by, cx, cy);
    if (area == 0) return;
    const int x0 = static_cast<int>(std::floor(std::min({ax, bx, cx})));
    const int x1 = static_cast<int>(std::ceil(std::max({ax, bx, cx})));
    const int y0 = static_cast<int>(std::floor(std::min({ay, by, cy})));
    const int y1 = static_cast<int>(std::ceil(std::max({ay, by, cy})));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int in = 0;
            for (int s = 0; s < 4; ++s) {
                const float px = x + 0.25f + 0.5f * (s % 2), py = y + 0.25f + 0.5f * (s / 2);
                const float w0 = edge(bx, by, cx, cy, px, py) / area;
                const float w1 = edge(cx, cy, ax, ay, px, py) / area;
                const float w2 = edge(ax, ay, bx, by, px, py) / area;
                in += w0 >= 0 && w1 >= 0 && w2 >= 0;
            }
            if (in) blend(x, y, c, in / 4.0f);
        }
}

void Image::drawLine(float x0, float y0, float x1, float y1, float thickness, Color c) {
    float half = thickness / 2;
    int minX = static_cast<int>(std::floor(std::min(x0, x1) - half - 1));
    int maxX = static_cast<int>(std::ceil(std::max(x0, x1) + half + 1));
    int minY = static_cast<int>(std::floor(std::min(y0, y1) - half - 1));
    int maxY = static_cast<int>(std::ceil(std::max(y0, y1) + half + 1));
    float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int j = minY; j <= maxY; ++j)
        for (int i = minX; i <= maxX; ++i) {
            float px = i + 0.5f, py = j + 0.5f;
            float t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
            float d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
            float cov = std::clamp(half - d + 0.5f, 0.0f, 1.0f);
            if (cov > 0) blend(i, j, c, cov);
        }
}

void Image::drawImage(const Image& src, int x, int y) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i) blend(x + i, y + j, src.get(i, j));
}

Image Image::scaled(int width, int height) const {
    Image out(width, height, ch_);
    if (w_ == 0 || h_ == 0) return out;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            float sx = std::clamp((i + 0.5f) * w_ / width - 0.5f, 0.0f, w_ - 1.0f);
            float sy = std::clamp((j + 0.5f) * h_ / height - 0.5f, 0.0f, h_ - 1.0f);
            int ix = static_cast<int>(sx), iy = static_cast<int>(sy);
            float fx = sx - ix, fy = sy - iy;
            Color top = mix(get(ix, iy), get(std::min(ix + 1, w_ - 1), iy), fx);
            Color bot =
                mix(get(ix, std::min(iy + 1, h_ - 1)), get(std::min(ix + 1, w_ - 1), std::min(iy + 1, h_ - 1)), fx);
            out.set(i, j, mix(top, bot, fy));
        }
    return out;
}

Image Image::withChannels(int channels) const {
    Image out(w_, h_, channels);
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i) out.set(i, j, get(i, j));
    return out;
}

static bool prepare(const std::string& path, const Image& img) {
    if (img.width() <= 0 || img.height() <= 0) {
        std::fprintf(stderr, "assetgen: empty image for %s\n", path.c_str());
        return false;
    }
    std::string dir = parentDir(path);
    if (!dir.empty() && !makeDirs(dir)) {
        std::fprintf(stderr, "assetgen: cannot create directory %s\n", dir.c_str());
        return false;
    }
    return true;
}

static void appendBytes(void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

bool writePng(const std::string& path, const Image& img) {
    if (!prepare(path, img)) return false;
    std::string bytes;
    if (!stbi_write_png_to_func(appendBytes, &bytes, img.width(), img.height(), img.channels(), img.pixels().data(),
                                img.width() * img.channels())) {
        std::fprintf(stderr, "assetgen: cannot encode %s\n", path.c_str());
        return false;
    }
    return writeFile(path, bytes);
}

bool writeJpeg(const std::string& path, const Image& img, int quality) {
    if (!prepare(path, img)) return false;
    Image rgbImg = img.channels() == 3 ? img : img.withChannels(3);
    std::string bytes;
    if (!stbi_write_jpg_to_func(appendBytes, &bytes, rgbImg.width(), rgbImg.height(), 3, rgbImg.pixels().data(),
                                quality)) {
        std::fprintf(stderr, "assetgen: cannot encode %s\n", path.c_str());
        return false;
    }
    return writeFile(path, bytes);
}

}  // namespace ag
