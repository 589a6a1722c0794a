#include "Escena.h"

#include <algorithm>

namespace cindral {

namespace {

void vertex(const Punto& texcoord, const Punto& normal, const Punto& v) {
    glTexCoord2f(float(texcoord.x), float(texcoord.y));
    glNormal3f(float(normal.x), float(normal.y), float(normal.z));
    glVertex3f(float(v.x), float(v.y), float(v.z));
}

// Compiles shapes one after another into the open display list, leaving out a bind or a
// material that repeats the one already set and running primitives of one kind together:
// independent quads and triangles come out the same in one primitive or in many.
class Compilador {
public:
    Compilador(bool bindTextures, GLuint prismTexture, GLuint pyramidTexture)
        : bindTextures_(bindTextures), prismTexture_(prismTexture), pyramidTexture_(pyramidTexture) {}
    ~Compilador() { close(); }
    Compilador(const Compilador&) = delete;
    Compilador& operator=(const Compilador&) = delete;

    void shape(const Obstaculo& o) {
        const bool prism = o.forma() == Forma::Prisma;
        const GLuint texture = prism ? prismTexture_ : pyramidTexture_;
        if (bindTextures_ && (!bound_ || texture != texture_)) {
            close();
            glBindTexture(GL_TEXTURE_2D, texture);
            bound_ = true;
            texture_ = texture;
        }
        const float a = float(o.ambiente());
        if (!materialSet_ || a != ambient_) {
            close();
            const float ambient[4] = {a, a, a, 1};
            glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
            materialSet_ = true;
            ambient_ = a;
        }
        const Puntos vs = o.vertices({0, 0, 0}), ns = o.normales();
        const bool covered = cubierto(o);
        size_t n = 0;
        while (n < vs.size() && o.comienzaEn(int(n)) == Primitiva::Ninguna) ++n;  // outside any primitive
        while (n < vs.size()) {
            const GLenum mode = o.comienzaEn(int(n)) == Primitiva::Cuadrilateros ? GL_QUADS : GL_TRIANGLES;
            size_t end = n + 1;
            while (end < vs.size() && o.comienzaEn(int(end)) == Primitiva::Ninguna) ++end;
            // Only whole quads or triangles are drawn; the vertices left over make nothing.
            const size_t corners = mode == GL_QUADS ? 4 : 3, whole = (end - n) / corners * corners;
            if (whole > 0) {
                if (!open_ || mode != mode_) {
                    close();
                    glBegin(mode);
                    open_ = true;
                    mode_ = mode;
                }
                for (size_t i = n; i < n + whole; ++i) {
                    glColor4f(1, 1, 1, 1);
                    vertex(o.coordenadaTextura(int(i), covered), ns[i], vs[i]);
                }
            }
            n = end;
        }
    }

private:
    void close() {
        if (open_) glEnd();
        open_ = false;
    }

    bool bindTextures_;
    GLuint prismTexture_, pyramidTexture_;
    bool bound_ = false, materialSet_ = false, open_ = false;
    GLuint texture_ = 0;
    float ambient_ = 0;
    GLenum mode_ = GL_QUADS;
};

// Cells of one lane, small enough that the runs in sight are not many more than the cells.
constexpr int kCeldasPorTramo = 4;

GLuint compileCells(const Carril& carril, int first, int last, bool bindTextures, GLuint prismTexture,
                    GLuint pyramidTexture) {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    {
        Compilador c(bindTextures, prismTexture, pyramidTexture);
        for (int i = first; i < last; ++i)
            for (const Obstaculo* o = carril[size_t(i)]; o; o = o->above) c.shape(*o);
    }
    glEndList();
    return list;
}

Matriz matrix(GLenum which) {
    float m[16];
    glGetFloatv(which, m);
    Matriz out;
    for (size_t i = 0; i < 16; ++i) out[i] = m[i];
    return out;
}

}  // namespace

ListasNivel compilarNivel(const Nivel& nivel, GLuint prismTexture, GLuint pyramidTexture) {
    ListasNivel l;
    for (const Carril& carril : nivel.carriles) {
        std::vector<TramoNivel> tramos;
        for (int first = 0; first < int(carril.size()); first += kCeldasPorTramo) {
            const int last = std::min(first + kCeldasPorTramo, int(carril.size()));
            TramoNivel t;
            t.caja = cajaCeldas(carril, first, last);
            if (t.caja.vacia) continue;  // holes only
            t.conTexturas = compileCells(carril, first, last, true, prismTexture, pyramidTexture);
            t.sinTexturas = compileCells(carril, first, last, false, prismTexture, pyramidTexture);
            tramos.push_back(t);
        }
        l.carriles.push_back(std::move(tramos));
        for (const Prisma* cell : carril)
            for (const Obstaculo* o = cell; o; o = o->above) {
                l.hayFormas = true;
                l.ultimaTextura = o->forma() == Forma::Prisma ? prismTexture : pyramidTexture;
                l.ultimoAmbiente = float(o->ambiente());
            }
    }
    return l;
}

void dibujarNivel(const ListasNivel& l, double progress, bool wireframe) {
    const Matriz projection = matrix(GL_PROJECTION_MATRIX);
    for (size_t k = 0; k < l.carriles.size(); ++k) {
        glPushMatrix();
        glTranslatef(float(-progress), 0, float(-kSeparacionCarriles * double(k)));
        const Matriz clip = multiplicar(projection, matrix(GL_MODELVIEW_MATRIX));
        for (const TramoNivel& t : l.carriles[k])
            if (!fueraDeVista(clip, t.caja)) glCallList(wireframe ? t.sinTexturas : t.conTexturas);
        glPopMatrix();
    }
    // Leave bound and set what the last shape of the whole course would.
    if (!l.hayFormas) return;
    if (!wireframe) glBindTexture(GL_TEXTURE_2D, l.ultimaTextura);
    const float ambient[4] = {l.ultimoAmbiente, l.ultimoAmbiente, l.ultimoAmbiente, 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
    glColor4f(1, 1, 1, 1);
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
