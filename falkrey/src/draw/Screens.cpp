#include "Screens.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "Colour.h"
#include "Menu.h"

namespace {

// Runs draw with window coordinates 0..1, y downwards, and restores both matrices.
template <class Draw>
void in2D(Draw draw) {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(0, 1, 1, 0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    draw();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

// A textured rectangle; the picture's top row at the top.
void picture(unsigned texture, float left, float top, float right, float bottom) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex2f(left, top);
    glTexCoord2f(1, 1);
    glVertex2f(right, top);
    glTexCoord2f(1, 0);
    glVertex2f(right, bottom);
    glTexCoord2f(0, 0);
    glVertex2f(left, bottom);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

}  // namespace

void drawImageScreen(unsigned texture) {
    in2D([&] {
        setColour(colours::kWhite);
        picture(texture, 0, 0, 1, 1);
    });
}

void drawSettingsScreen(unsigned speed, unsigned wireframe, unsigned textures, unsigned shading) {
    const unsigned strips[4] = {speed, wireframe, textures, shading};
    for (int i = 0; i < 4; ++i) {
        in2D([&] {
            setColour(colours::kWhite);
            picture(strips[i], 0, kStripEdges[i], 1, kStripEdges[i + 1]);
        });
    }
}

void drawProgressBar(unsigned bar, unsigned marker, float runnerX) {
    MarkerSpan m = progressMarker(runnerX);
    // The marker first: the bar at the same depth then stays behind it.
    in2D([&] {
        setColour(colours::kWhite);
        picture(marker, m.left, kMarkerTop, m.right, kMarkerBottom);
    });
    in2D([&] {
        setColour(colours::kBar);
        const Rect& b = kProgressBar;
        picture(bar, b.left, b.top, b.right, b.bottom);
    });
}

void showScreen(Screen screen, const Settings& s, const Textures& tx) {
    gluLookAt(0, 0, 40, 0, 0, 0, 0, 1, 0);
    glDisable(GL_LIGHT0);
    switch (screen) {
    case Screen::Win: drawImageScreen(tx.win); break;
    case Screen::MainMenu: drawImageScreen(tx.mainMenu); break;
    case Screen::Settings:
    case Screen::Pause:
        drawSettingsScreen(s.fast ? tx.fast : tx.slow, s.wireframe ? tx.wireOn : tx.wireOff,
                           s.textures ? tx.texOn : tx.texOff, s.smooth ? tx.smooth : tx.flat);
        break;
    case Screen::Playing: break;
    }
}
