#include "text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "files.h"
#include "stb_truetype.h"

namespace ag {

std::string fontPath(const std::string& fileName) { return systemFile(fileName); }

struct Font::Impl {
    std::string bytes;
    stbtt_fontinfo info{};
};

Font::Font(const std::string& ttfPath) : impl_(new Impl) {
    if (ttfPath.empty() || !readFile(ttfPath, impl_->bytes) ||
        !stbtt_InitFont(&impl_->info, reinterpret_cast<const unsigned char*>(impl_->bytes.data()),
                        stbtt_GetFontOffsetForIndex(reinterpret_cast<const unsigned char*>(impl_->bytes.data()), 0))) {
        reportUnreadableSystemFile("font", ttfPath, ttfPath);
        std::exit(1);
    }
}

Font::~Font() = default;

// Decodes UTF-8 into code points (invalid bytes pass through as Latin-1).
static std::vector<int> codepoints(const std::string& s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (len == 1 || i + len > s.size()) {
            out.push_back(c);
            ++i;
            continue;
        }
        int cp = c & (0xff >> (len + 1));
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += len;
    }
    return out;
}

int Font::measure(const std::string& text, float pixelHeight) const {
    float scale = stbtt_ScaleForPixelHeight(&impl_->info, pixelHeight);
    std::vector<int> cps = codepoints(text);
    float x = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        int advance, lsb;
        stbtt_GetCodepointHMetrics(&impl_->info, cps[i], &advance, &lsb);
        x += advance * scale;
        if (i + 1 < cps.size()) x += scale * stbtt_GetCodepointKernAdvance(&impl_->info, cps[i], cps[i + 1]);
    }
    return static_cast<int>(std::ceil(x));
}

void Font::draw(Image& img, const std::string& text, float x, float y, float pixelHeight, Color c) const {
    const stbtt_fontinfo* info = &impl_->info;
    float scale = stbtt_ScaleForPixelHeight(info, pixelHeight);
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(info, &ascent, &descent, &gap);
    float baseline = y + ascent * scale;
    std::vector<int> cps = codepoints(text);
    float pen = x;
    for (size_t i = 0; i < cps.size(); ++i) {
        int advance, lsb;
        stbtt_GetCodepointHMetrics(info, cps[i], &advance, &lsb);
        float subX = pen - std::floor(pen);
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBoxSubpixel(info, cps[i], scale, scale, subX, 0, &x0, &y0, &x1, &y1);
        int gw = x1 - x0, gh = y1 - y0;
        if (gw > 0 && gh > 0) {
            std::vector<unsigned char> bmp(static_cast<size_t>(gw) * gh);
            stbtt_MakeCodepointBitmapSubpixel(info, bmp.data(), gw, gh, gw, scale, scale, subX, 0, cps[i]);
            int ox = static_cast<int>(std::floor(pen)) + x0, oy = static_cast<int>(std::lround(baseline)) + y0;
            for (int j = 0; j < gh; ++j)
                for (int k = 0; k < gw; ++k) {
                    unsigned char cov = bmp[static_cast<size_t>(j) * gw + k];
                    if (cov) img.blend(ox + k, oy + j, c, cov / 255.0f);
                }
        }
        pen += advance * scale;
        if (i + 1 < cps.size()) pen += scale * stbtt_GetCodepointKernAdvance(info, cps[i], cps[i + 1]);
    }
}

void Font::drawCentered(Image& img, const std::string& text, int boxX, int boxY, int boxW, int boxH, float pixelHeight,
                        Color c, int outlineWidth, Color outlineColor, bool shadow) const {
    int w = measure(text, pixelHeight);
    float x = boxX + (boxW - w) / 2.0f;
    // The line box is ascent - descent high; centre the capital letters a little lower than
    // the box middle so that text without descenders looks centred.
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    float scale = stbtt_ScaleForPixelHeight(&impl_->info, pixelHeight);
    float capHeight = ascent * scale * 0.72f;
    float y = boxY + (boxH - capHeight) / 2.0f - (ascent * scale - capHeight);
    if (shadow) {
        int off = std::max(2, static_cast<int>(pixelHeight / 16));
        draw(img, text, x + off, y + off, pixelHeight, rgb(0, 0, 0, 140));
    }
    if (outlineWidth > 0) {
        for (int dy = -outlineWidth; dy <= outlineWidth; ++dy)
            for (int dx = -outlineWidth; dx <= outlineWidth; ++dx)
                if ((dx || dy) && dx * dx + dy * dy <= outlineWidth * outlineWidth + 1)
                    draw(img, text, x + dx, y + dy, pixelHeight, outlineColor);
    }
    draw(img, text, x, y, pixelHeight, c);
}

float Font::fitHeight(const std::string& text, int maxWidth, float maxHeight) const {
    float h = maxHeight;
    while (h > 6 && measure(text, h) > maxWidth) h -= 1;
    return h;
}

void drawButton(Image& img, const Font& font, const std::string& label, int x, int y, int w, int h, bool active,
                const ButtonStyle& s) {
    int radius = std::max(4, h / 5);
    Color fill = active ? s.activeFill : s.fill;
    Color border = active ? s.activeBorder : s.border;
    Color text = active ? s.activeText : s.text;
    if (active) {
        // Glow around the active button.
        for (int g = 8; g >= 1; --g)
            img.fillRoundedRect(x - g, y - g, w + 2 * g, h + 2 * g, radius + g, rgb(border.r, border.g, border.b, 18));
    }
    img.fillRoundedRect(x + 3, y + 4, w, h, radius, rgb(0, 0, 0, 110));  // drop shadow
    img.fillRoundedRect(x, y, w, h, radius, border);
    int t = std::max(2, h / 16);
    img.fillRoundedRect(x + t, y + t, w - 2 * t, h - 2 * t, std::max(2, radius - t), fill);
    // Bevel: a lighter upper half.
    img.fillRoundedRect(x + t, y + t, w - 2 * t, (h - 2 * t) / 2, std::max(2, radius - t), rgb(255, 255, 255, 40));
    float ph = font.fitHeight(label, w - 2 * t - h, h * 0.6f);
    font.drawCentered(img, label, x, y, w, h, ph, text, 0, {}, !active);
    if (active) {
        // Arrow markers on both sides.
        float cy = y + h / 2.0f, sz = h * 0.22f;
        for (int side = 0; side < 2; ++side) {
            float tip = side == 0 ? x + t + h * 0.42f : x + w - t - h * 0.42f;
            float back = side == 0 ? tip - sz : tip + sz;
            for (float yy = -sz; yy <= sz; yy += 0.5f) {
                float frac = 1.0f - std::fabs(yy) / sz;
                img.drawLine(back, cy + yy, back + (tip - back) * frac, cy + yy, 1.2f, text);
            }
        }
    }
}

}  // namespace ag
