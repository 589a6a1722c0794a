/*
 * Draws lines of text as textured quads over the whole viewport. A line is rendered through
 * SDL_ttf into a GL texture kept with its Text, and is reused until the text's revision or the GL
 * context generation changes. Fonts come from a cache keyed by name and size. After the context is
 * replaced, contextReset must run before the next draw, or the old texture names would still count
 * as current.
 */
#include "TextPainter.h"

#include <GL/gl.h>
#include <SDL.h>

#include <cstdio>

#include "Assets.h"
#include "Files.h"
#include "Text.h"

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif

namespace {

// The GL context the texture names belong to: a name of an older context is not deleted,
// it may name another texture in the new one.
unsigned gContextGeneration = 1;

struct RenderedLine : RenderedText {
    GLuint texture = 0;
    int width = 0, height = 0;
    unsigned generation = 0;
    ~RenderedLine() override {
        if (texture && generation == gContextGeneration) glDeleteTextures(1, &texture);
    }
};

}  // namespace

void TextPainter::contextReset() { ++gContextGeneration; }

TextPainter::TextPainter() {
    if (TTF_Init() == -1) {
        std::printf("error al inicializar ttf: %s", SDL_GetError());
        std::fflush(stdout);
    }
}

TextPainter::~TextPainter() {
    // Fonts are closed first, because TTF_CloseFont must not run after TTF_Quit.
    for (auto& f : fonts_)
        if (f.second) TTF_CloseFont(f.second);
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* TextPainter::font(const std::string& name, int size) {
    const auto key = std::make_pair(name, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string path = assets::kFontDir + name;
    auto checked = usable_.find(name);
    // The check is kept by file name alone, so a second size of the same font does not repeat it.
    if (checked == usable_.end())
        checked = usable_.emplace(name, checkFileAndSayWhy(path, kMaxFontBytes).readable()).first;
    TTF_Font* f = checked->second ? TTF_OpenFont(path.c_str(), size) : nullptr;
    // A file that passed its check but is no font is said once, and not opened again.
    if (checked->second && !f) {
        std::fprintf(stderr, "%s cannot be opened as a font: %s\n", path.c_str(), TTF_GetError());
        checked->second = false;
    }
    // A null is cached too, so a failed font is not tried again on every draw.
    return fonts_.emplace(key, f).first->second;
}

void TextPainter::draw(const Text& text) {
    auto* line = dynamic_cast<RenderedLine*>(text.rendered.get());
    if (!line || text.renderedRevision != text.revision() || line->generation != gContextGeneration) {
        auto fresh = std::make_unique<RenderedLine>();
        fresh->generation = gContextGeneration;
        TTF_Font* f = text.text().empty() ? nullptr : font(text.fontName(), text.size());
        const SDL_Color c{text.colour().r, text.colour().g, text.colour().b, 0};
        // With empty text or no font the texture stays 0, yet the result is stored below, so
        // nothing is retried until the revision or context changes.
        if (SDL_Surface* s = f ? TTF_RenderText_Blended(f, text.text().c_str(), c) : nullptr) {
            fresh->width = s->w;
            fresh->height = s->h;
            glGenTextures(1, &fresh->texture);
            glBindTexture(GL_TEXTURE_2D, fresh->texture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            // The pitch is in bytes and the row length in pixels of 4 bytes: a pitch of 416 gives
            // 104, even if the line is only 101 wide.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, s->pitch / 4);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, s->w, s->h, 0, GL_BGRA, GL_UNSIGNED_BYTE, s->pixels);
            // This setting persists in the context, and GlPainter's upload, which sets only the
            // alignment, would read its rows with the wrong stride.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            SDL_FreeSurface(s);
        }
        line = fresh.get();
        text.rendered = std::move(fresh);
        text.renderedRevision = text.revision();
    }
    if (!line->texture) return;

    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Puts y = 0 at the top, matching the surface's first row at texture coordinate 0.
    glOrtho(0, vp[2], vp[3], 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, line->texture);
    const TextQuad q = textQuad(text.align, text.x, text.y, line->width, line->height);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(static_cast<float>(q.left), static_cast<float>(q.top));
    glTexCoord2f(1, 0);
    glVertex2f(static_cast<float>(q.right), static_cast<float>(q.top));
    glTexCoord2f(1, 1);
    glVertex2f(static_cast<float>(q.right), static_cast<float>(q.bottom));
    glTexCoord2f(0, 1);
    glVertex2f(static_cast<float>(q.left), static_cast<float>(q.bottom));
    glEnd();
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    // Leaves the model-view matrix current, which the scene's transforms rely on.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}
