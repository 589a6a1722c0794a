#include "HudDraw.h"

#include <GL/freeglut.h>
#include <GL/gl.h>

#include "ScreenLayout.h"

namespace {

using layout::kWindowHeight;
using layout::kWindowWidth;
constexpr int kAtlasWidth = 512, kAtlasHeight = 256;  // room for both fonts' glyphs
constexpr int kFirstCharacter = 1;                    // GLUT draws no character 0

}  // namespace

HudFonts::HudFonts() {
    std::vector<unsigned char> atlas(kAtlasWidth * kAtlasHeight, 0);
    int shelfX = 0, shelfY = 0, shelfHeight = 0;

    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 0);
    glColor3f(1, 1, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, kWindowWidth, 0, kWindowHeight, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    capture(GLUT_BITMAP_TIMES_ROMAN_24, large_, atlas, shelfX, shelfY, shelfHeight);
    capture(GLUT_BITMAP_9_BY_15, small_, atlas, shelfX, shelfY, shelfHeight);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, kAtlasWidth, kAtlasHeight, 0, GL_ALPHA, GL_UNSIGNED_BYTE, atlas.data());
    glPopClientAttrib();
    glPopAttrib();
}

HudFonts::~HudFonts() { glDeleteTextures(1, &texture_); }

// Draws the glyphs into the back buffer, as many as fit at a time, each in a cell wider and
// higher than its bitmap by half the font's height on every side (GLUT's glyphs lie within that
// of the raster position), reads them back and packs each glyph's set pixels into the atlas.
void HudFonts::capture(void* glutFont, Font& font, std::vector<unsigned char>& atlas, int& shelfX, int& shelfY,
                       int& shelfHeight) {
    struct Cell {
        int c, x, y, width;
    };
    const int height = glutBitmapHeight(glutFont);
    const int pad = height / 2;
    const int cellHeight = height + 2 * pad;
    std::vector<unsigned char> pixels(kWindowWidth * kWindowHeight);
    int c = kFirstCharacter;
    while (c < static_cast<int>(font.size())) {
        glClear(GL_COLOR_BUFFER_BIT);
        std::vector<Cell> cells;
        for (int x = 0, y = 0; c < static_cast<int>(font.size()); ++c) {
            const int width = glutBitmapWidth(glutFont, c) + 2 * pad;
            if (x + width > kWindowWidth) {
                x = 0;
                y += cellHeight;
            }
            if (y + cellHeight > kWindowHeight) break;
            glRasterPos2i(x + pad, y + pad);
            glutBitmapCharacter(glutFont, c);
            cells.push_back({c, x, y, width});
            x += width;
        }
        if (cells.empty()) break;  // a glyph wider than the window: none of the rest fits either
        glReadPixels(0, 0, kWindowWidth, kWindowHeight, GL_RED, GL_UNSIGNED_BYTE, pixels.data());

        for (const Cell& cell : cells) {
            Glyph& g = font[cell.c];
            g.advance = glutBitmapWidth(glutFont, cell.c);
            int minX = cell.width, minY = cellHeight, maxX = -1, maxY = -1;
            for (int y = 0; y < cellHeight; ++y)
                for (int x = 0; x < cell.width; ++x)
                    if (pixels[(cell.y + y) * kWindowWidth + cell.x + x]) {
                        if (x < minX) minX = x;
                        if (x > maxX) maxX = x;
                        if (y < minY) minY = y;
                        if (y > maxY) maxY = y;
                    }
            if (maxX < 0) continue;  // a blank glyph only moves the raster position
            g.width = maxX - minX + 1;
            g.height = maxY - minY + 1;
            g.left = minX - pad;
            g.bottom = minY - pad;
            if (shelfX + g.width > kAtlasWidth) {
                shelfX = 0;
                shelfY += shelfHeight;
                shelfHeight = 0;
            }
            if (shelfY + g.height > kAtlasHeight) {
                g.width = 0;  // no room left: drawn blank
                continue;
            }
            g.s = shelfX;
            g.t = shelfY;
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x)
                    atlas[(g.t + y) * kAtlasWidth + g.s + x] =
                        pixels[(cell.y + minY + y) * kWindowWidth + cell.x + minX + x] ? 255 : 0;
            shelfX += g.width;
            if (g.height > shelfHeight) shelfHeight = g.height;
        }
    }
}

void HudFonts::draw(const std::vector<HudText>& texts) const {
    if (texts.empty()) return;
    GLdouble projection[16];
    glMatrixMode(GL_PROJECTION);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glLoadIdentity();
    glOrtho(0, kWindowWidth, 0, kWindowHeight, 0, 1);
    // The model-view matrix is left as the identity. The win texts come before the scene,
    // so the frames of a won run show them over the bare sky, clear of the goal cube.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    // What the quads change besides, put back after them; glBitmap ignores the polygon mode.
    GLint polygonMode[2];
    glGetIntegerv(GL_POLYGON_MODE, polygonMode);
    GLfloat texCoord[4];
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, texCoord);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // A glyph's unset texels are transparent; its set ones take the text's colour unchanged.
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    const float texelS = 1.0f / kAtlasWidth, texelT = 1.0f / kAtlasHeight;
    glBegin(GL_QUADS);
    for (const HudText& t : texts) {
        glColor3f(t.r, t.g, t.b);
        // Like a raster position outside the window, which makes glBitmap draw nothing.
        if (t.x < 0 || t.x > kWindowWidth || t.y < 0 || t.y > kWindowHeight) continue;
        const Font& font = t.font == HudFont::Large ? large_ : small_;
        int pen = t.x;
        for (unsigned char c : t.text) {
            const Glyph& g = font[c];
            if (g.width > 0) {
                const float x0 = static_cast<float>(pen + g.left), y0 = static_cast<float>(t.y + g.bottom);
                const float x1 = x0 + static_cast<float>(g.width), y1 = y0 + static_cast<float>(g.height);
                const float s0 = static_cast<float>(g.s) * texelS, t0 = static_cast<float>(g.t) * texelT;
                const float s1 = static_cast<float>(g.s + g.width) * texelS;
                const float t1 = static_cast<float>(g.t + g.height) * texelT;
                glTexCoord2f(s0, t0);
                glVertex3f(x0, y0, 0);
                glTexCoord2f(s1, t0);
                glVertex3f(x1, y0, 0);
                glTexCoord2f(s1, t1);
                glVertex3f(x1, y1, 0);
                glTexCoord2f(s0, t1);
                glVertex3f(x0, y1, 0);
            }
            pen += g.advance;
        }
    }
    glEnd();
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
    glTexCoord4fv(texCoord);
    glPolygonMode(GL_FRONT, static_cast<GLenum>(polygonMode[0]));
    glPolygonMode(GL_BACK, static_cast<GLenum>(polygonMode[1]));

    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(projection);
    glMatrixMode(GL_MODELVIEW);
}

void drawHud(const HudFonts& fonts, int lives, bool gameOver, bool paused, int shownSeconds) {
    std::vector<HudText> texts = statusTexts(lives, gameOver, paused);
    texts.push_back(timeText(shownSeconds));
    fonts.draw(texts);
}
