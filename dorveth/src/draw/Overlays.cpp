/*
 * Draws the flat pictures that go over the 3D world or take its place. The progress bar, pause
 * panel and win screen start with begin2d, which swaps in a flat projection and turns depth off;
 * the menu relies on the projection startGl leaves. With no depth test, later quads cover earlier
 * ones, so the call order is the stacking order.
 */
#include "Overlays.h"

#include <GL/gl.h>

#include "OverlayLayout.h"
#include "Textures.h"

namespace {

// Corners sent counter-clockwise on screen, so that culling keeps the quad.
void imageQuad(const PixelRect& r, float z) {
    glBegin(GL_QUADS);
    // Textures.cpp uploads rows bottom-up, so t = 0 belongs to the lower edge y0.
    glTexCoord2f(1, 1);
    glVertex3f(r.x1, r.y1, z);
    glTexCoord2f(0, 1);
    glVertex3f(r.x0, r.y1, z);
    glTexCoord2f(0, 0);
    glVertex3f(r.x0, r.y0, z);
    glTexCoord2f(1, 0);
    glVertex3f(r.x1, r.y0, z);
    glEnd();
}

// The picture on a quad; a picture that could not be read is left out.
void pictureQuad(unsigned texture, const ImageQuad& q) {
    if (!texture) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    imageQuad(q.rect, q.z);
}

void tint(const Tint& t) { glColor3f(t.r, t.g, t.b); }

// The model-view matrix still holds the camera afterwards, so callers load the identity before
// drawing. Near -1 and far 10 then show z from 1 down to -10.
void begin2d() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(kWholeWindow.x0, kWholeWindow.x1, kWholeWindow.y0, kWholeWindow.y1, -1, 10);
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_MODELVIEW);
}

// tint leaves the colour's alpha at 1, so the picture's own alpha decides: 0.25 gives a quarter
// picture over three quarters background.
void enableBlend() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// The loader each layer's picture goes through: a blended one keeps its alpha.
unsigned menuTexture(const MenuLayer& layer) {
    return layer.blended ? alphaTexture(layer.quad.image) : opaqueTexture(layer.quad.image);
}

}  // namespace

// The cache goes by path alone, so the first loader to ask settles the format: each one here must
// match its draw function's.
void prepareOverlays() {
    for (const MenuLayer& layer : kMenuLayers) menuTexture(layer);
    alphaTexture(kProgressFrame.image);
    alphaTexture(kPausePanel.image);
    for (const char* image : {assets::kYes, assets::kNo}) alphaTexture(image);
    for (const char* image : assets::kSpeed) alphaTexture(image);
    for (const char* image : assets::kNumber) alphaTexture(image);
    opaqueTexture(kWinScreen.image);
}

void drawMenu() {
    glEnable(GL_TEXTURE_2D);
    for (const MenuLayer& layer : kMenuLayers) {
        if (layer.blended) enableBlend();
        else glDisable(GL_BLEND);
        tint(layer.tint);
        pictureQuad(menuTexture(layer), layer.quad);
    }
    glDisable(GL_TEXTURE_2D);
}

void drawProgress(float distance) {
    begin2d();
    glLoadIdentity();
    const PixelRect bar{kProgressPlace.x0, progressBarRight(distance), kProgressPlace.y0, kProgressPlace.y1};
    tint(kProgressBarTint);
    // Sent without texture coordinates, so texturing must be off here, as drawWorld leaves it.
    glBegin(GL_QUADS);
    glVertex3f(bar.x1, bar.y1, kProgressBarZ);
    glVertex3f(bar.x0, bar.y1, kProgressBarZ);
    glVertex3f(bar.x0, bar.y0, kProgressBarZ);
    glVertex3f(bar.x1, bar.y0, kProgressBarZ);
    glEnd();

    enableBlend();
    glEnable(GL_TEXTURE_2D);
    tint(kPlainTint);
    pictureQuad(alphaTexture(kProgressFrame.image), kProgressFrame);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

void drawPausePanel(const Settings& settings) {
    begin2d();
    const auto indicators = pausePanelIndicators(settings);
    enableBlend();
    glEnable(GL_TEXTURE_2D);
    glLoadIdentity();
    tint(kPlainTint);
    pictureQuad(alphaTexture(kPausePanel.image), kPausePanel);
    for (const ImageQuad& q : indicators) {
        tint(kPlainTint);
        pictureQuad(alphaTexture(q.image), q);
    }
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

void drawWin() {
    begin2d();
    glEnable(GL_TEXTURE_2D);
    glLoadIdentity();
    tint(kDimTint);
    pictureQuad(opaqueTexture(kWinScreen.image), kWinScreen);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

void endOverlays() {
    // glClear obeys this mask: left off, the next setupFrame could not empty the depth buffer.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}
