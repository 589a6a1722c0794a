#include "Overlays.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "Frame.h"
#include "PauseMenu.h"
#include "ProgressBar.h"

namespace {

constexpr double kAspect = 1.3333333730697632;  // 4/3 in single precision

void texturedRect(const ScreenRect& r, const TextureNames& textures) {
    const int x = r.x, y = r.y, width = r.width, height = r.height;
    glBindTexture(GL_TEXTURE_2D, textures[r.texture]);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2i(x, y);
    glTexCoord2f(1, 0);
    glVertex2i(x + width, y);
    glTexCoord2f(1, 1);
    glVertex2i(x + width, y + height);
    glTexCoord2f(0, 1);
    glVertex2i(x, y + height);
    glEnd();
}

}  // namespace

void drawProgressBar(const GameState& s, const TextureNames& textures, int w, int h) {
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, w, 0, h, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const ProgressBar bar = progressBar(s.progress, w, h);
    texturedRect(bar.frame, textures);
    texturedRect(bar.strip, textures);
    if (bar.filling) texturedRect(bar.fill, textures);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glEnable(GL_DEPTH_TEST);
    if (!s.settings.texturesOn) glDisable(GL_TEXTURE_2D);
    if (s.settings.lightingOn) glEnable(GL_LIGHTING);
}

void beginPanelFrame(int w, int h) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w, 0, h, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void drawSettingsPanel(const Settings& settings, const TextureNames& textures, int w, int h) {
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    for (const PanelPicture& p : panelLayout(settings, w, h)) {
        texturedRect(p.label, textures);
        texturedRect(p.box, textures);
    }
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    if (!settings.texturesOn) glDisable(GL_TEXTURE_2D);
}

void loadPerspective() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, kAspect, 0.1, 100);
    glMatrixMode(GL_MODELVIEW);
}
