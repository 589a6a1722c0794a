#include "Superposicion.h"

#include <GL/glu.h>

#include "Fuente.h"
#include "MenuPausa.h"

namespace cindral {

namespace {

// The window as the unit square, y downwards; textured and unlit while the overlay is drawn.
void begin() {
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(0, 1, 1, 0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void end(const Configuracion& c) {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    if (!c.texturas) glDisable(GL_TEXTURE_2D);
    if (c.alambre) glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glEnable(GL_LIGHTING);
}

void picture(const Rectangulo& r) {
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex2f(r.x0, r.y0);
    glTexCoord2f(1, 1);
    glVertex2f(r.x1, r.y0);
    glTexCoord2f(1, 0);
    glVertex2f(r.x1, r.y1);
    glTexCoord2f(0, 0);
    glVertex2f(r.x0, r.y1);
    glEnd();
}

}  // namespace

void dibujarMenuPausa(const Partida& p, const Configuracion& c, const Texturas& t) {
    begin();
    for (const ItemDibujado& item : itemsMenu(p.seleccion, c)) {
        glColor4f(item.brillo, item.brillo, item.brillo, item.brillo);
        if (item.imagen != ImagenPausa::Ninguna) glBindTexture(GL_TEXTURE_2D, t.pausa[size_t(item.imagen)]);
        picture(item.area);
    }
    glBindTexture(GL_TEXTURE_2D, t.controles);
    glColor4f(1, 1, 1, 1);
    picture(kControles);
    end(c);
}

void dibujarPuntaje(int score, const Configuracion& c, const Texturas& t) {
    begin();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, t.crashFont);
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    for (const Glifo& g : lineaPuntaje(score)) {
        const float xs[4] = {g.x0, g.x1, g.x1, g.x0}, ys[4] = {g.y0, g.y0, g.y1, g.y1};
        for (int i = 0; i < 4; ++i) {
            glTexCoord2f(float(g.coords[size_t(i)].x), float(g.coords[size_t(i)].y));
            glVertex2f(xs[i], ys[i]);
        }
    }
    glEnd();
    glDisable(GL_BLEND);
    end(c);
}

}  // namespace cindral
