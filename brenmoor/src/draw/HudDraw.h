#pragma once
// The HUD texts, GLUT's bitmap fonts in window pixels.
#include <array>
#include <vector>

#include "Hud.h"

// GLUT's two bitmap fonts as one texture of their glyphs, each drawn once with glBitmap at
// start-up and read back (needs the GL context). A batch of texts is then one run of quads
// mapped texel to pixel: Mesa draws each text given as glBitmap calls with a texture and a
// state change of its own, which cost more than the rest of the HUD's frame.
class HudFonts {
public:
    HudFonts();
    ~HudFonts();
    HudFonts(const HudFonts&) = delete;
    HudFonts& operator=(const HudFonts&) = delete;

    // Draws the texts in order, each with its lower-left corner at its pixel (x, y), y upwards,
    // leaving the model-view matrix the identity; the pixels and depths glBitmap would give.
    void draw(const std::vector<HudText>& texts) const;

private:
    // A glyph's set pixels: their box from the raster position, its place in the texture.
    struct Glyph {
        int left = 0, bottom = 0, width = 0, height = 0;
        int s = 0, t = 0;
        int advance = 0;
    };
    using Font = std::array<Glyph, 256>;

    void capture(void* glutFont, Font& font, std::vector<unsigned char>& atlas, int& shelfX, int& shelfY,
                 int& shelfHeight);

    Font large_, small_;
    unsigned texture_ = 0;
};

// The HUD step of the playing frame: the lives, game-over or pause texts, then the time.
void drawHud(const HudFonts& fonts, int lives, bool gameOver, bool paused, int shownSeconds);
