#include "HudDraw.h"

#include <GL/freeglut.h>
#include <GL/gl.h>

void drawText(const std::string& text, float r, float g, float b, int x, int y, HudFont font) {
    glColor3f(r, g, b);
    GLdouble projection[16];
    glMatrixMode(GL_PROJECTION);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glLoadIdentity();
    glOrtho(0, 640, 0, 480, 0, 1);
    // The model-view matrix is left as the identity. The win texts come before the scene,
    // so the frames of a won run show them over the bare sky, clear of the goal cube.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glPushMatrix();
    glLoadIdentity();
    glRasterPos2i(x, y);
    void* glutFont = font == HudFont::Large ? GLUT_BITMAP_TIMES_ROMAN_24 : GLUT_BITMAP_9_BY_15;
    for (char c : text) glutBitmapCharacter(glutFont, static_cast<unsigned char>(c));
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(projection);
    glMatrixMode(GL_MODELVIEW);
}

void drawText(const HudText& t) { drawText(t.text, t.r, t.g, t.b, t.x, t.y, t.font); }

void drawHud(int lives, bool gameOver, bool paused, int shownSeconds) {
    for (const HudText& t : statusTexts(lives, gameOver, paused)) drawText(t);
    drawText(timeText(shownSeconds));
}
