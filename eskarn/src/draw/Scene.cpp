#include "Scene.h"

#include "ConeColours.h"
#include "Decorations.h"
#include "Frustum.h"

#include <GL/gl.h>

#include <cmath>
#include <map>
#include <tuple>

namespace {

constexpr float kDegrees = 3.14159265358979323846f / 180.0f;

struct Corner {
    float u, v;
    float x, y, z;
};

// One textured face of four corners with its normal. The corners go out counter-clockwise
// seen from outside (turned round from the first corner when given the other way: the same
// triangles, the same picture), so that a box can cull its back faces.
void face(unsigned texture, const float n[3], const Corner (&c)[4]) {
    const float ax = c[1].x - c[0].x, ay = c[1].y - c[0].y, az = c[1].z - c[0].z;
    const float bx = c[2].x - c[0].x, by = c[2].y - c[0].y, bz = c[2].z - c[0].z;
    const float wx = ay * bz - az * by, wy = az * bx - ax * bz, wz = ax * by - ay * bx;
    const bool reversed = wx * n[0] + wy * n[1] + wz * n[2] < 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_POLYGON);
    for (int k = 0; k < 4; ++k) {
        const Corner& p = c[reversed ? (4 - k) % 4 : k];  // same first corner, same split
        glTexCoord2f(p.u, p.v);
        glNormal3fv(n);
        glVertex3f(p.x, p.y, p.z);
    }
    glEnd();
}

void drawBox(const BoxRecord& b, const TextureNames& textures) {
    const float x0 = b.x, x1 = b.x + b.length, top = b.top, bottom = b.top - b.height;
    const float back = b.z - b.depth / 2, front = b.z + b.depth / 2;
    const float l = b.length, d = b.depth / 2;
    const unsigned t = textures[b.texture];
    const float up[3] = {0, 1, 0}, down[3] = {0, -1, 0}, away[3] = {0, 0, -1}, toward[3] = {0, 0, 1};
    const float left[3] = {-1, 0, 0}, right[3] = {1, 0, 0};
    face(t, up, {{0, 0, x0, top, back}, {l, 0, x1, top, back}, {l, d, x1, top, front}, {0, d, x0, top, front}});
    face(t, down,
         {{0, d, x0, bottom, back}, {l, d, x1, bottom, back}, {l, 0, x1, bottom, front}, {0, 0, x0, bottom, front}});
    for (const float z : {back, front})
        face(t, z == back ? away : toward,
             {{0, d, x0, top, z}, {l, d, x1, top, z}, {l, 0, x1, bottom, z}, {0, 0, x0, bottom, z}});
    for (const float x : {x0, x1})
        face(t, x == x0 ? left : right,
             {{0, 0, x, top, back}, {0, 1, x, top, front}, {1, 1, x, bottom, front}, {1, 0, x, bottom, back}});
}

// Seen from outside a closed box, its back faces lie behind its front faces: culling them
// saves their filling and shows the same picture. Inside a box, or with polygons drawn as
// lines, every face shows.
bool cullsBackFaces(const BoxRecord& b, const Vec3f& eye, const GameState& s) {
    if (s.settings.wireframe) return false;
    const float x = eye.x - s.worldScroll, y = eye.y - s.heightShift;
    const bool inside = x > b.x && x < b.x + b.length && y > b.top - b.height && y < b.top &&
                        eye.z > b.z - b.depth / 2 && eye.z < b.z + b.depth / 2;
    return !inside;
}

// A box wholly outside the view gives no fragment: leaving its six faces out saves their
// draw calls. It leaves no state behind either, as every face binds its own texture.
bool inView(const BoxRecord& b, const Frustum& view) {
    const float halfLength = b.length / 2, halfHeight = b.height / 2, halfDepth = b.depth / 2;
    const float radius = std::sqrt(halfLength * halfLength + halfHeight * halfHeight + halfDepth * halfDepth);
    return view.sees(b.x + halfLength, b.top - halfHeight, b.z, radius);
}

void drawLevelBox(const BoxRecord& b, const TextureNames& textures, const Vec3f& eye, const GameState& s,
                  const Frustum& view) {
    if (!inView(b, view)) return;
    const bool cull = cullsBackFaces(b, eye, s);
    if (cull) glEnable(GL_CULL_FACE);
    drawBox(b, textures);
    if (cull) glDisable(GL_CULL_FACE);
}

void drawPlayerCube(const PlayerRecord& p, const TextureNames& textures) {
    const float s = p.size, h = p.size / 2;
    struct Face {
        float n[3];
        float corner[4][3];
    };
    // Bottom, top, back, front, left, right; counter-clockwise seen from outside.
    const Face faces[6] = {{{0, -1, 0}, {{0, 0, -h}, {s, 0, -h}, {s, 0, h}, {0, 0, h}}},
                           {{0, 1, 0}, {{0, s, h}, {s, s, h}, {s, s, -h}, {0, s, -h}}},
                           {{0, 0, -1}, {{s, 0, -h}, {0, 0, -h}, {0, s, -h}, {s, s, -h}}},
                           {{0, 0, 1}, {{0, 0, h}, {s, 0, h}, {s, s, h}, {0, s, h}}},
                           {{-1, 0, 0}, {{0, 0, -h}, {0, 0, h}, {0, s, h}, {0, s, -h}}},
                           {{1, 0, 0}, {{s, 0, h}, {s, 0, -h}, {s, s, -h}, {s, s, h}}}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    glPushMatrix();
    glTranslatef(p.position[0], p.position[1], p.position[2]);
    for (const Face& f : faces) {
        Corner c[4];
        for (int k = 0; k < 4; ++k) c[k] = {uv[k][0], uv[k][1], f.corner[k][0], f.corner[k][1], f.corner[k][2]};
        face(textures[p.texture], f.n, c);
    }
    glPopMatrix();
}

// Drawn with both sides of every face: a model file may wind its faces either way.
void drawModel(const CompiledModel& model, const Frustum& view, const GameState& s, float x, float y, float z,
               const Tones& f) {
    const float* lightColour = s.lightColour;
    const float fr = f.r, fg = f.g, fb = f.b;
    if (model.list == 0) {
        glColor3f(1, 1, 1);
        return;
    }
    if (!view.sees(model.centre[0] + x, model.centre[1] + y, model.centre[2] + z, model.radius)) {
        // Left as drawing it would leave them: the next cone's apex takes this normal.
        if (model.setsNormal) glNormal3fv(model.lastNormal);
        glColor3f(1, 1, 1);
        return;
    }
    glColor3f(lightColour[0] * fr, lightColour[1] * fg, lightColour[2] * fb);
    glPushMatrix();
    glTranslatef(x, y, z);
    glCallList(model.list);
    glPopMatrix();
    glColor3f(1, 1, 1);
}

// The side and base fans of a cone of base radius r and height h, apex along +z.
void coneFans(float r, float h, float red, float green) {
    const float alpha = std::atan(r / h);
    glBegin(GL_TRIANGLE_FAN);
    const ConeColour apex = coneApexColour(red);
    glColor3f(apex.r, apex.g, apex.b);
    glVertex3f(0, 0, h);  // keeps the normal current when it is drawn
    for (int i = 0; i < 360; ++i) {
        const float a = float(i) * kDegrees;
        const ConeColour rim = coneRimColour(i, red, green);
        glColor3f(rim.r, rim.g, rim.b);
        glNormal3f(std::cos(a) * std::cos(alpha), std::sin(alpha), std::sin(a) * std::cos(alpha));
        glVertex3f(r * std::sin(a), r * std::cos(a), 0);
    }
    glEnd();
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(0, 0, 0);  // with the side's last normal and colour
    for (int i = 0; i < 360; ++i) {
        const float a = float(i) * kDegrees;
        const ConeColour base = coneBaseColour(red);
        glNormal3f(0, -1, 0);
        glColor3f(base.r, base.g, base.b);
        glVertex3f(r * std::sin(a), r * std::cos(a), 0);
    }
    glEnd();
}

// Cones of one shape and colour share a display list, compiled the first time one is drawn.
class ConeLists {
public:
    unsigned get(float r, float h, float red, float green) {
        const auto key = std::make_tuple(r, h, red, green);
        auto it = lists_.find(key);
        if (it != lists_.end()) return it->second;
        // In the cycling light mode every rebuilt level has spikes of a new colour.
        if (lists_.size() >= kMaxLists) clear();
        const unsigned list = glGenLists(1);
        glNewList(list, GL_COMPILE);
        coneFans(r, h, red, green);
        glEndList();
        lists_[key] = list;
        return list;
    }

private:
    static constexpr size_t kMaxLists = 64;
    void clear() {
        for (const auto& kv : lists_) glDeleteLists(kv.second, 1);
        lists_.clear();
    }
    std::map<std::tuple<float, float, float, float>, unsigned> lists_;
};

void drawCone(const SpikeRecord& k, const Frustum& view) {
    const float halfHeight = k.height / 2;
    if (!view.sees(k.x, k.y + halfHeight, k.z, std::sqrt(k.radius * k.radius + halfHeight * halfHeight))) {
        glNormal3f(0, -1, 0);  // as the base fan of a drawn cone leaves it
        glColor3f(1, 1, 1);
        return;
    }
    static ConeLists lists;
    const unsigned list = lists.get(k.radius, k.height, k.colour[0], k.colour[1]);
    glPushMatrix();
    glTranslatef(k.x, k.y, k.z);
    glRotatef(-90, 1, 0, 0);
    glCallList(list);
    glPopMatrix();
    glColor3f(1, 1, 1);
}

void drawModels(const GameState& s, const ModelLists& models, const Frustum& view) {
    for (const Decoration& d : decorations(s.level, s.levelLength))
        drawModel(models[d.slot], view, s, d.x, 0, d.z, d.tones);
}

}  // namespace

void drawScene(const GameState& s, const TextureNames& textures, const ModelLists& models) {
    if (s.settings.texturesOn) glEnable(GL_TEXTURE_2D);

    glPushMatrix();
    glTranslatef(s.worldScroll, s.heightShift, 0);
    const Vec3f eye = lookAt(s.camera).eye;
    // Of the boxes, the models and the cones, those out of sight are left out.
    const Frustum view = Frustum::current();
    drawLevelBox(s.ground, textures, eye, s, view);
    for (const BoxRecord& b : s.boxDrawing) drawLevelBox(b, textures, eye, s, view);
    glPopMatrix();

    if (s.jumping) {
        // Tumbles about its own centre.
        glPushMatrix();
        glTranslatef(kPlayerCentre, kPlayerCentre, 0);
        glRotatef(s.jumpAngle, 0, 0, 1);
        glTranslatef(-kPlayerCentre, -kPlayerCentre, 0);
        drawPlayerCube(s.player, textures);
        glPopMatrix();
    } else {
        drawPlayerCube(s.player, textures);
    }

    glDisable(GL_TEXTURE_2D);

    glPushMatrix();
    glTranslatef(s.worldScroll, s.heightShift, 0);
    // The same translation as the boxes', so the same view.
    drawModels(s, models, view);
    for (const SpikeRecord& k : s.spikeDrawing) drawCone(k, view);
    glPopMatrix();
}
