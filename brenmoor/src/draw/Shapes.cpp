#include "Shapes.h"

#include <GL/gl.h>

namespace {

struct V {
    float x, y, z;
};
V add(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// One face seen from outside: o its bottom-left corner, u its rightward edge, v its
// upward edge.
struct Face {
    V o, u, v, n;
};

Face boxFace(int i, float h) {
    const Face faces[6] = {
        {{0, 0, 1}, {1, 0, 0}, {0, h, 0}, {0, 0, 1}},    // +z
        {{1, 0, 1}, {0, 0, -1}, {0, h, 0}, {1, 0, 0}},   // +x
        {{1, 0, 0}, {-1, 0, 0}, {0, h, 0}, {0, 0, -1}},  // -z
        {{0, 0, 0}, {0, 0, 1}, {0, h, 0}, {-1, 0, 0}},   // -x
        {{0, h, 1}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},   // top
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // bottom
    };
    return faces[i];
}

// The pyramid's sides: two base corners and the normal, in drawing order.
struct Side {
    V a, b, n;
};
const Side kPyramidSides[4] = {
    {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}},
    {{1, 0, 1}, {1, 0, 0}, {1, 1, 0}},
    {{0, 0, 0}, {1, 0, 0}, {0, 1, -1}},
    {{0, 0, 0}, {0, 0, 1}, {-1, 1, 0}},
};
const float kApexTexCoord[2] = {1, 0.5f};

}  // namespace

void drawBox(float h) {
    glBegin(GL_QUADS);
    glColor3f(1, 1, 1);
    for (int i = 0; i < 6; ++i) {
        Face f = boxFace(i, h);
        float t = i < 4 ? h : 1;
        glNormal3f(f.n.x, f.n.y, f.n.z);
        V c[4] = {f.o, add(f.o, f.u), add(add(f.o, f.u), f.v), add(f.o, f.v)};
        const float st[4][2] = {{0, 0}, {1, 0}, {1, t}, {0, t}};
        for (int k = 0; k < 4; ++k) {
            glTexCoord2f(st[k][0], st[k][1]);
            glVertex3f(c[k].x, c[k].y, c[k].z);
        }
    }
    glEnd();
}

void drawPyramid() {
    glBegin(GL_TRIANGLES);
    glColor3f(1, 1, 1);
    for (const Side& s : kPyramidSides) {
        glNormal3f(s.n.x, s.n.y, s.n.z);
        glTexCoord2f(0, 0);
        glVertex3f(s.a.x, s.a.y, s.a.z);
        glTexCoord2f(0, 1);
        glVertex3f(s.b.x, s.b.y, s.b.z);
        glTexCoord2f(kApexTexCoord[0], kApexTexCoord[1]);
        glVertex3f(0.5f, 1, 0.5f);
    }
    glEnd();
}

void leaveBoxState() {
    const Face last = boxFace(5, 1);
    glColor3f(1, 1, 1);
    glNormal3f(last.n.x, last.n.y, last.n.z);
    glTexCoord2f(0, 1);  // the bottom face's last corner
}

void leavePyramidState() {
    const V n = kPyramidSides[3].n;
    glColor3f(1, 1, 1);
    glNormal3f(n.x, n.y, n.z);
    glTexCoord2f(kApexTexCoord[0], kApexTexCoord[1]);
}

void drawTexturedCube(float size) {
    glColor3f(1, 1, 1);
    for (int i = 0; i < 6; ++i) {
        Face f = boxFace(i, 1);
        auto at = [&](float a, float b) {
            return V{(f.o.x + f.u.x * a + f.v.x * b) * size, (f.o.y + f.u.y * a + f.v.y * b) * size,
                     (f.o.z + f.u.z * a + f.v.z * b) * size};
        };
        // Top-right, top-left, bottom-left, bottom-right.
        const float st[4][2] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
        glBegin(GL_QUADS);
        for (const auto& p : st) {
            V c = at(p[0], p[1]);
            glTexCoord2f(p[0], p[1]);
            glVertex3f(c.x, c.y, c.z);
        }
        glEnd();
    }
}
