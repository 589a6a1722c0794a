/*
 * Draws the flat screens in 640 by 480 units with textured quads. The in-game screens first call
 * begin2d, which leaves depth off until endOverlays; the menu instead relies on the projection
 * already in place. With no depth test, drawing order decides what lies on top.
 */
#include "Overlays.h"

#include <GL/gl.h>

#include "OverlayLayout.h"
#include "Textures.h"

namespace {

// Corners sent counter-clockwise on screen, so that culling keeps the quad.
void imageQuad(float x0, float x1, float y0, float y1, float z) {
    // The order is counter-clockwise only while x0 < x1 and y0 < y1; swapping one pair would get
    // the quad culled.
    glBegin(GL_QUADS);
    glTexCoord2f(1, 1);
    glVertex3f(x1, y1, z);
    glTexCoord2f(0, 1);
    glVertex3f(x0, y1, z);
    glTexCoord2f(0, 0);
    glVertex3f(x0, y0, z);
    glTexCoord2f(1, 0);
    glVertex3f(x1, y0, z);
    glEnd();
}

// The picture on a quad; a picture that could not be read is left out.
void pictureQuad(unsigned texture, float x0, float x1, float y0, float y1, float z) {
    // Texture 0 is GL's default one: drawing with it would cover the area in the plain current
    // colour.
    if (!texture) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    imageQuad(x0, x1, y0, y1, z);
}

void begin2d() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // With near at -1, z = 1 lies right on the near plane: anything larger is clipped away.
    glOrtho(0, 640, 0, 480, -1, 10);
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    // Left on the modelview matrix, so the callers' glLoadIdentity clears the camera and not this
    // projection.
    glMatrixMode(GL_MODELVIEW);
}

void enableBlend() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void drawMenu() {
    glEnable(GL_TEXTURE_2D);
    glColor3f(0.7f, 0.7f, 0.7f);
    pictureQuad(opaqueTexture(assets::kMenu), 0, 640, 0, 480, 0);

    enableBlend();
    glColor4f(1, 1, 1, 1);
    pictureQuad(alphaTexture(assets::kLogo), 0, 640, 360, 480, 1);

    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
    pictureQuad(opaqueTexture(assets::kPrompt), 80, 560, 25, 100, 1);
    glDisable(GL_TEXTURE_2D);
}

void drawProgress(float distance) {
    begin2d();
    glLoadIdentity();
    // The bar grows rightwards from x = 400; at 400 it has no width and nothing shows.
    const float right = progressBarRight(distance);
    glColor3f(1, 0.1f, 0.1f);
    glBegin(GL_QUADS);
    glVertex3f(right, 475, 1);
    glVertex3f(400, 475, 1);
    glVertex3f(400, 450, 1);
    glVertex3f(right, 450, 1);
    glEnd();

    enableBlend();
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    // Blended after the bar, so the bar shows through the frame's transparent parts.
    pictureQuad(alphaTexture(assets::kProgressFrame), 400, 630, 450, 475, 0);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

void drawPausePanel(const Settings& settings) {
    begin2d();
    const auto indicators = pausePanelIndicators(settings);
    enableBlend();
    glEnable(GL_TEXTURE_2D);
    glLoadIdentity();
    glColor4f(1, 1, 1, 1);
    pictureQuad(alphaTexture(assets::kPausePanel), 0, 640, 0, 480, 0);
    // After the panel, which would otherwise cover them.
    for (const ImageQuad& q : indicators) {
        glColor4f(1, 1, 1, 1);
        pictureQuad(alphaTexture(q.image), q.x0, q.x1, q.y0, q.y1, 0);
    }
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

void drawWin() {
    begin2d();
    glEnable(GL_TEXTURE_2D);
    glLoadIdentity();
    glColor3f(0.7f, 0.7f, 0.7f);
    pictureQuad(opaqueTexture(assets::kWin), 0, 640, 0, 480, 0);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

void endOverlays() {
    // glClear obeys the depth mask, so the next frame's depth clear would do nothing if this
    // stayed off.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}
