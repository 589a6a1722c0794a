#include "GlMenuPainter.h"

#include <GL/gl.h>

// The projection stays the identity: the quads are given in normalised device coordinates.
void GlMenuPainter::quads(const std::vector<MenuQuad>& quads) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glPushMatrix();
    glLoadIdentity();
    for (const MenuQuad& q : quads) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, q.texture);
        glBegin(GL_QUADS);
        glColor3f(1, 1, 1);
        glTexCoord2f(0, 1);
        glVertex3f(q.left, q.top, 0);
        glTexCoord2f(0, 0);
        glVertex3f(q.left, q.bottom, 0);
        glTexCoord2f(1, 0);
        glVertex3f(q.right, q.bottom, 0);
        glTexCoord2f(1, 1);
        glVertex3f(q.right, q.top, 0);
        glEnd();
        glDisable(GL_TEXTURE_2D);
    }
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}
