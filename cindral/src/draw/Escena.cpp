#include "Escena.h"

namespace cindral {

namespace {

void vertex(const Punto& texcoord, const Punto& normal, const Punto& v) {
    glTexCoord2f(float(texcoord.x), float(texcoord.y));
    glNormal3f(float(normal.x), float(normal.y), float(normal.z));
    glVertex3f(float(v.x), float(v.y), float(v.z));
}

void drawShape(const Obstaculo& o, bool bindTextures, GLuint prismTexture, GLuint pyramidTexture) {
    const Puntos vs = o.vertices({0, 0, 0}), ns = o.normales();
    const bool prism = o.forma() == Forma::Prisma;
    if (bindTextures) glBindTexture(GL_TEXTURE_2D, prism ? prismTexture : pyramidTexture);
    const float a = float(o.ambiente());
    const float ambient[4] = {a, a, a, 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
    const bool covered = cubierto(o);
    bool open = false;
    for (size_t n = 0; n < vs.size(); ++n) {
        const Primitiva start = o.comienzaEn(int(n));
        if (start != Primitiva::Ninguna) {
            if (open) glEnd();
            glBegin(start == Primitiva::Cuadrilateros ? GL_QUADS : GL_TRIANGLES);
            open = true;
        }
        glColor4f(1, 1, 1, 1);
        vertex(o.coordenadaTextura(int(n), covered), ns[n], vs[n]);
    }
    if (open) glEnd();
}

}  // namespace

ListasNivel compilarNivel(const Nivel& nivel, GLuint prismTexture, GLuint pyramidTexture) {
    ListasNivel l;
    l.lanes = nivel.numeroCarriles();
    l.base = glGenLists(2 * l.lanes);
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < l.lanes; ++k) {
            glNewList(l.base + pass * l.lanes + k, GL_COMPILE);
            for (const Prisma* cell : nivel.carriles[size_t(k)])
                for (const Obstaculo* o = cell; o; o = o->above) drawShape(*o, pass == 0, prismTexture, pyramidTexture);
            glEndList();
        }
    return l;
}

void dibujarNivel(const ListasNivel& l, double progress, bool wireframe) {
    for (int k = 0; k < l.lanes; ++k) {
        glPushMatrix();
        glTranslatef(float(-progress), 0, float(-kSeparacionCarriles * k));
        glCallList(l.base + (wireframe ? l.lanes : 0) + k);
        glPopMatrix();
    }
}

GLuint compilarModelo(const Modelo& modelo) {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    for (const Cara& cara : modelo.caras) {
        if (cara.posiciones.empty()) continue;
        glBegin(GL_POLYGON);
        for (size_t i = 0; i < cara.posiciones.size(); ++i) {
            glColor4f(1, 1, 1, 1);
            vertex(cara.texturas[i], cara.normales[i], cara.posiciones[i]);
        }
        glEnd();
    }
    glEndList();
    return list;
}

void dibujarModelo(GLuint lista, double progress) {
    glPushMatrix();
    glTranslatef(float(-progress), 3, -3);
    glScalef(1.5f, 1.5f, 1.5f);
    glCallList(lista);
    glPopMatrix();
}

void dibujarJugador(const Jugador& j, double rotation, ModoCamara modo, GLuint texture) {
    const float cx = float(j.tile * 0.5 + j.x), cy = float(j.size * 0.5 + j.y);
    glTranslatef(cx, cy, 0);
    glRotatef(float(rotation), 0, 0, -1);
    glTranslatef(-cx, -cy, 0);
    if (modo == ModoCamara::PrimeraPersona) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    const Puntos vs = j.vertices(j.posicion()), ns = j.normales();
    glBegin(GL_QUADS);
    for (size_t n = 0; n < vs.size(); ++n) {
        glColor3f(1, 0, 0);
        vertex(Jugador::coordenadaTextura(int(n)), ns[n], vs[n]);
    }
    glEnd();
}

}  // namespace cindral
