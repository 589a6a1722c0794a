#include "Escena.h"

#include <algorithm>

namespace cindral {

namespace {

void vertice(const Punto& texcoord, const Punto& normal, const Punto& v) {
    glTexCoord2f(float(texcoord.x), float(texcoord.y));
    glNormal3f(float(normal.x), float(normal.y), float(normal.z));
    glVertex3f(float(v.x), float(v.y), float(v.z));
}

// Cells of one lane, few enough that a run in sight brings little out of sight with it.
constexpr int kCeldasPorTramo = 4;

// A shape's whole primitives, in the order its vertices start them; the vertices left over at
// the end of a primitive make nothing and are left out.
void agregarForma(CarrilNivel& lane, const Obstaculo& o, const Vecinos& vecinos, GLuint texture) {
    FormaNivel shape;
    shape.forma = &o;
    shape.vecinos = vecinos;
    shape.texture = texture;
    shape.ambient = float(o.ambiente());
    const Puntos vs = o.vertices({0, 0, 0}), ns = o.normales();
    const bool covered = cubierto(o), block = o.forma() == Forma::Prisma;
    size_t n = 0;
    while (n < vs.size() && o.comienzaEn(int(n)) == Primitiva::Ninguna) ++n;  // outside any primitive
    while (n < vs.size()) {
        const GLenum mode = o.comienzaEn(int(n)) == Primitiva::Cuadrilateros ? GL_QUADS : GL_TRIANGLES;
        size_t end = n + 1;
        while (end < vs.size() && o.comienzaEn(int(end)) == Primitiva::Ninguna) ++end;
        const size_t corners = mode == GL_QUADS ? 4 : 3;
        for (size_t first = n; first + corners <= end; first += corners) {
            // A block's quads are its faces, four vertices each.
            shape.primitivas.push_back({mode, GLuint(lane.posiciones.size() / 3), block ? int(first / 4) : -1});
            for (size_t i = first; i < first + corners; ++i) {
                const Punto t = o.coordenadaTextura(int(i), covered);
                lane.posiciones.insert(lane.posiciones.end(), {float(vs[i].x), float(vs[i].y), float(vs[i].z)});
                lane.normales.insert(lane.normales.end(), {float(ns[i].x), float(ns[i].y), float(ns[i].z)});
                lane.texturas.insert(lane.texturas.end(), {float(t.x), float(t.y)});
            }
        }
        n = end;
    }
    lane.formas.push_back(std::move(shape));
}

// Draws primitives of one kind together, setting a texture or material only where it changes:
// independent quads and triangles come out the same in one call or in many.
class Lote {
public:
    explicit Lote(bool bindTextures) : bindTextures_(bindTextures) {}

    void state(GLuint texture, float ambient) {
        if (bindTextures_ && (!bound_ || texture != texture_)) {
            flush();
            glBindTexture(GL_TEXTURE_2D, texture);
            bound_ = true;
            texture_ = texture;
        }
        if (!materialSet_ || ambient != ambient_) {
            flush();
            const float a[4] = {ambient, ambient, ambient, 1};
            glMaterialfv(GL_FRONT, GL_AMBIENT, a);
            materialSet_ = true;
            ambient_ = ambient;
        }
    }
    void primitive(const PrimitivaNivel& p) {
        if (!indices_.empty() && p.mode != mode_) flush();
        mode_ = p.mode;
        for (GLuint i = 0, n = p.mode == GL_QUADS ? 4 : 3; i < n; ++i) indices_.push_back(p.first + i);
    }
    void flush() {
        if (!indices_.empty()) glDrawElements(mode_, GLsizei(indices_.size()), GL_UNSIGNED_INT, indices_.data());
        indices_.clear();
    }

private:
    bool bindTextures_, bound_ = false, materialSet_ = false;
    GLuint texture_ = 0;
    float ambient_ = 0;
    GLenum mode_ = GL_QUADS;
    std::vector<GLuint> indices_;
};

Matriz matriz(GLenum which) {
    float m[16];
    glGetFloatv(which, m);
    Matriz out;
    for (size_t i = 0; i < 16; ++i) out[i] = m[i];
    return out;
}

}  // namespace

DibujoNivel compilarNivel(const Nivel& nivel, GLuint texturaPrisma, GLuint texturaPiramide) {
    DibujoNivel d;
    for (const Carril& carril : nivel.carriles) {
        CarrilNivel lane;
        for (int first = 0; first < int(carril.size()); first += kCeldasPorTramo) {
            const int last = std::min(first + kCeldasPorTramo, int(carril.size()));
            TramoNivel t{cajaCeldas(carril, first, last), lane.formas.size(), 0};
            for (int i = first; i < last; ++i)
                for (const Obstaculo* o = carril[size_t(i)]; o; o = o->above)
                    agregarForma(lane, *o, vecinosCompartidos(carril, i, *o),
                                 o->forma() == Forma::Prisma ? texturaPrisma : texturaPiramide);
            t.hasta = lane.formas.size();
            if (t.hasta > t.desde) lane.tramos.push_back(t);
        }
        d.carriles.push_back(std::move(lane));
    }
    for (const CarrilNivel& lane : d.carriles)
        if (!lane.formas.empty()) d.ultima = &lane.formas.back();
    return d;
}

void dibujarNivel(const DibujoNivel& d, double progress, bool wireframe) {
    const Matriz projection = matriz(GL_PROJECTION_MATRIX);
    const double reach = alcancePlanoCercano(projection);
    glColor4f(1, 1, 1, 1);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    Lote lote(!wireframe);
    for (size_t k = 0; k < d.carriles.size(); ++k) {
        const CarrilNivel& lane = d.carriles[k];
        glPushMatrix();
        glTranslatef(float(-progress), 0, float(-kSeparacionCarriles * double(k)));
        const Matriz modelview = matriz(GL_MODELVIEW_MATRIX);
        const Matriz clip = multiplicar(projection, modelview);
        const Punto eye = ojo(modelview);
        const double laneReach = reach / escalaMinima(modelview);
        glVertexPointer(3, GL_FLOAT, 0, lane.posiciones.data());
        glNormalPointer(GL_FLOAT, 0, lane.normales.data());
        glTexCoordPointer(2, GL_FLOAT, 0, lane.texturas.data());
        for (const TramoNivel& t : lane.tramos) {
            if (fueraDeVista(clip, t.caja)) continue;
            for (size_t s = t.desde; s < t.hasta; ++s) {
                const FormaNivel& shape = lane.formas[s];
                // Lines show every edge, hidden or not.
                const unsigned hidden = wireframe ? 0 : carasOcultas(*shape.forma, shape.vecinos, eye, laneReach);
                lote.state(shape.texture, shape.ambient);
                for (const PrimitivaNivel& p : shape.primitivas)
                    if (p.face < 0 || !(hidden & (1u << p.face))) lote.primitive(p);
            }
        }
        lote.flush();
        glPopMatrix();
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    // Leave bound and set what the last shape of the whole course would.
    if (!d.ultima) return;
    if (!wireframe) glBindTexture(GL_TEXTURE_2D, d.ultima->texture);
    const float ambient[4] = {d.ultima->ambient, d.ultima->ambient, d.ultima->ambient, 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
}

DibujoModelo compilarModelo(const Modelo& modelo) {
    DibujoModelo d;
    d.lista = glGenLists(1);
    glNewList(d.lista, GL_COMPILE);
    for (const Cara& cara : modelo.caras) {
        if (cara.posiciones.empty()) continue;
        glBegin(GL_POLYGON);
        for (size_t i = 0; i < cara.posiciones.size(); ++i) {
            glColor4f(1, 1, 1, 1);
            vertice(cara.texturas[i], cara.normales[i], cara.posiciones[i]);
        }
        glEnd();
    }
    glEndList();
    for (const Cara& cara : modelo.caras) {
        d.primeros.push_back(GLint(d.posiciones.size() / 3));
        d.cuentas.push_back(GLsizei(cara.posiciones.size()));
        for (size_t i = 0; i < cara.posiciones.size(); ++i) {
            const Punto &p = cara.posiciones[i], &n = cara.normales[i], &t = cara.texturas[i];
            d.posiciones.insert(d.posiciones.end(), {float(p.x), float(p.y), float(p.z)});
            d.normales.insert(d.normales.end(), {float(n.x), float(n.y), float(n.z)});
            d.texturas.insert(d.texturas.end(), {float(t.x), float(t.y)});
            d.caja.incluir(p, p);
        }
    }
    d.solidos = buscarSolidos(modelo);
    return d;
}

void dibujarModelo(const DibujoModelo& d, double progress, bool wireframe) {
    glColor4f(1, 1, 1, 1);
    glPushMatrix();
    glTranslatef(float(-progress), 3, -3);
    glScalef(1.5f, 1.5f, 1.5f);
    const Matriz projection = matriz(GL_PROJECTION_MATRIX), modelview = matriz(GL_MODELVIEW_MATRIX);
    if (fueraDeVista(multiplicar(projection, modelview), d.caja)) {
        glPopMatrix();
        return;
    }
    if (wireframe) {  // lines show every edge, hidden or not
        glCallList(d.lista);
        glPopMatrix();
        return;
    }
    std::vector<bool> hidden;
    carasOcultasModelo(d.solidos, ojo(modelview), alcancePlanoCercano(projection) / escalaMinima(modelview), hidden);
    // Every face in view as the triangles llvmpipe cuts a polygon into, corners (i - 1, i, 0)
    // in that order, all in one call: a call per polygon costs more than the faces themselves.
    std::vector<GLuint> corners;
    for (size_t f = 0; f < d.cuentas.size(); ++f)
        if (!hidden[f])
            for (GLsizei i = 2; i < d.cuentas[f]; ++i)
                corners.insert(corners.end(),
                               {GLuint(d.primeros[f] + i - 1), GLuint(d.primeros[f] + i), GLuint(d.primeros[f])});
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, d.posiciones.data());
    glNormalPointer(GL_FLOAT, 0, d.normales.data());
    glTexCoordPointer(2, GL_FLOAT, 0, d.texturas.data());
    if (!corners.empty()) glDrawElements(GL_TRIANGLES, GLsizei(corners.size()), GL_UNSIGNED_INT, corners.data());
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glPopMatrix();
}

void dibujarJugador(const Jugador& j, double rotation, ModoCamara modo, bool wireframe, GLuint texture) {
    const float cx = float(j.tile * 0.5 + j.x), cy = float(j.size * 0.5 + j.y);
    glTranslatef(cx, cy, 0);
    glRotatef(float(rotation), 0, 0, -1);
    glTranslatef(-cx, -cy, 0);
    if (modo == ModoCamara::PrimeraPersona) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    const Puntos vs = j.vertices(j.posicion()), ns = j.normales();
    unsigned hidden = 0;
    if (!wireframe) {  // lines show every edge, hidden or not
        const Matriz modelview = matriz(GL_MODELVIEW_MATRIX);
        Caja box;
        box.incluir(j.posicion(), {j.x + j.tile, j.y + j.size, j.z + j.tile});
        hidden = carasOcultas(box, {}, ojo(modelview),
                              alcancePlanoCercano(matriz(GL_PROJECTION_MATRIX)) / escalaMinima(modelview));
    }
    glBegin(GL_QUADS);
    for (size_t n = 0; n < vs.size(); ++n) {
        if (hidden & (1u << (n / 4))) continue;
        glColor3f(1, 0, 0);
        vertice(Jugador::coordenadaTextura(int(n)), ns[n], vs[n]);
    }
    glEnd();
}

}  // namespace cindral
