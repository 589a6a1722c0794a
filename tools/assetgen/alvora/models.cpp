// The scene models. Up is -z: a model's top lies at smaller z than its bottom, and the
// game negates every normal's z, so faces are written with normals that lean upward,
// which turns them toward the level's spot light and keeps the sides facing the camera lit.
#include <cmath>
#include <string>
#include <vector>

#include "Assets.h"
#include "Tuning.h"
#include "alvora.h"
#include "mesh.h"

namespace alvora {

namespace {

using ag::Vec2;
using ag::Vec3;

// Rows of ground.jpg, as texture v (0 is the image's top row).
struct Band {
    float v0, v1;
};
constexpr Band kGrassTop{0.0f, 0.5f};
constexpr Band kLip{0.5f, 0.625f};
constexpr Band kEarth{0.625f, 0.875f};
constexpr Band kChecker{0.875f, 1.0f};
constexpr float kTile = 3;  // ground units per texture repeat

// A side normal bent up by lean, so that a light below the track (which the game's
// negated z puts there) still reaches it; tops and bottoms are kept as they are.
Vec3 bent(Vec3 n, float lean) {
    if (std::fabs(n.z) >= 0.5f) return n;
    return ag::normalize({n.x, n.y, n.z - lean});
}

// A four-cornered face turned so that its normal agrees with outward.
void face(ag::Mesh& m, std::vector<Vec3> pts, std::vector<Vec2> uvs, Vec3 outward, float lean) {
    const Vec3 n = ag::cross(ag::sub(pts[1], pts[0]), ag::sub(pts[2], pts[0]));
    if (ag::dot(n, outward) < 0) {
        std::swap(pts[1], pts[3]);
        std::swap(uvs[1], uvs[3]);
    }
    ag::addPolygon(m, pts, uvs, -1);
    m.normals.back() = bent(m.normals.back(), lean);
}

// A box; uv gives each corner's texture coordinate from the axis its face looks along
// (0 x, 1 y, 2 z) and the corner.
template <class Uv>
void box(ag::Mesh& m, Vec3 lo, Vec3 hi, float lean, Uv uv) {
    auto at = [&](int axis, int side, float a, float b) {
        float p[3];
        const int ia = (axis + 1) % 3, ib = (axis + 2) % 3;
        p[axis] = side ? (&hi.x)[axis] : (&lo.x)[axis];
        p[ia] = a ? (&hi.x)[ia] : (&lo.x)[ia];
        p[ib] = b ? (&hi.x)[ib] : (&lo.x)[ib];
        return Vec3{p[0], p[1], p[2]};
    };
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            std::vector<Vec3> pts = {at(axis, side, 0, 0), at(axis, side, 1, 0), at(axis, side, 1, 1),
                                     at(axis, side, 0, 1)};
            std::vector<Vec2> uvs;
            for (const Vec3& p : pts) uvs.push_back(uv(axis, p));
            float out[3] = {0, 0, 0};
            out[axis] = side ? 1.0f : -1.0f;
            face(m, pts, uvs, {out[0], out[1], out[2]}, lean);
        }
}

// Every face shows the whole texture, the sides with v = 0 at their top edge.
void texturedBox(ag::Mesh& m, Vec3 lo, Vec3 hi, float lean) {
    box(m, lo, hi, lean, [&](int axis, Vec3 p) {
        const float fx = (p.x - lo.x) / (hi.x - lo.x), fy = (p.y - lo.y) / (hi.y - lo.y),
                    fz = (p.z - lo.z) / (hi.z - lo.z);
        if (axis == 2) return Vec2{fx, fy};
        return Vec2{axis == 0 ? fy : fx, fz};
    });
}

// The player: the unit cube standing on its position, y centred on the track line.
ag::Mesh cubeModel() {
    ag::Mesh m;
    texturedBox(m, {0, -0.5f, -1}, {1, 0.5f, 0}, 0.8f);
    return m;
}

// A spike: a cone whose side view is the contact triangle, base from x = 0 to 1 on the
// floor, apex one unit up at x = 0.5. Its base stands on the track and is never seen, so
// only the sides are kept: a level draws every spike in every frame.
ag::Mesh spikeModel() {
    constexpr int kSegments = 16;
    ag::Mesh yUp = ag::cone({0.5f, 0, 0}, 0.5f, 1, kSegments);
    yUp.faces.resize(kSegments);
    ag::Mesh m;
    // (x, y up, z) becomes (x, z, -y): a rotation, so windings stay outward.
    for (const Vec3& p : yUp.positions) m.positions.push_back({p.x, p.z, -p.y});
    for (const Vec3& n : yUp.normals) m.normals.push_back(bent({n.x, n.z, -n.y}, 0.8f));
    for (const Vec2& t : yUp.uvs) m.uvs.push_back({t.u, 1 - t.v});  // the tip at the texture's top
    m.faces = yUp.faces;
    return m;
}

// A platform: a slab 0.2 deep under its top, one unit along the run.
ag::Mesh platformModel() {
    ag::Mesh m;
    texturedBox(m, {0, -0.6f, 0}, {1, 0.6f, 0.2f}, 0.8f);
    return m;
}

// The ground: 6 wide, its top at z = 0, its sides in bands down to 6.75 below.
constexpr float kHalfWidth = 3;
constexpr float kDepth = 6.75f;
constexpr float kSideLean = 1.6f;

// The light is given per vertex: long faces are cut into pieces a tile long, so that
// the pool of the spot light follows the player along the track.
template <class Piece>
void alongX(float x0, float x1, Piece piece) {
    for (float a = x0; a < x1 - 0.001f; a += kTile) piece(a, std::fmin(a + kTile, x1));
}

void groundTop(ag::Mesh& m, float x0, float x1, float z, float halfWidth, Band band) {
    alongX(x0, x1, [&](float a, float b) {
        for (float y0 : {-halfWidth, 0.0f}) {
            const float y1 = y0 + halfWidth;
            face(m, {{a, y0, z}, {b, y0, z}, {b, y1, z}, {a, y1, z}},
                 {{a / kTile, band.v0}, {b / kTile, band.v0}, {b / kTile, band.v1}, {a / kTile, band.v1}}, {0, 0, -1},
                 0);
        }
    });
}

// Both long sides: a grass lip, then bands of earth.
void groundSides(ag::Mesh& m, float x0, float x1, float top, float halfWidth, float depth) {
    struct Row {
        float z0, z1;
        Band band;
        float span;  // ground units the band covers
    };
    std::vector<Row> rows = {{top, top + 0.75f, kLip, 0.75f}};
    for (float z = top + 0.75f; z < depth - 0.01f; z += 1.5f)
        rows.push_back({z, std::fmin(z + 1.5f, depth), kEarth, 1.5f});
    for (const Row& r : rows) {
        const float v1 = r.band.v0 + (r.band.v1 - r.band.v0) * (r.z1 - r.z0) / r.span;
        for (float y : {halfWidth, -halfWidth})
            alongX(x0, x1, [&](float a, float b) {
                face(m, {{a, y, r.z0}, {b, y, r.z0}, {b, y, r.z1}, {a, y, r.z1}},
                     {{a / kTile, r.band.v0}, {b / kTile, r.band.v0}, {b / kTile, v1}, {a / kTile, v1}},
                     {0, y > 0 ? 1.0f : -1.0f, 0}, kSideLean);
            });
    }
}

// The far end of a piece: the same bands across its width.
void groundEnd(ag::Mesh& m, float x, float outward) {
    const float w = kHalfWidth;
    face(m, {{x, -w, 0}, {x, w, 0}, {x, w, 0.75f}, {x, -w, 0.75f}},
         {{0, kLip.v0}, {2 * w / kTile, kLip.v0}, {2 * w / kTile, kLip.v1}, {0, kLip.v1}}, {outward, 0, 0}, kSideLean);
    for (float z = 0.75f; z < kDepth - 0.01f; z += 1.5f)
        face(m, {{x, -w, z}, {x, w, z}, {x, w, z + 1.5f}, {x, -w, z + 1.5f}},
             {{0, kEarth.v0}, {2 * w / kTile, kEarth.v0}, {2 * w / kTile, kEarth.v1}, {0, kEarth.v1}}, {outward, 0, 0},
             kSideLean);
}

// A post or bar painted with the checkered band: squares of 0.2 along its length.
void checkeredBox(ag::Mesh& m, Vec3 lo, Vec3 hi, int lengthAxis) {
    const float size[3] = {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
    box(m, lo, hi, 0.8f, [&](int axis, Vec3 p) {
        const float c[3] = {p.x, p.y, p.z}, l[3] = {lo.x, lo.y, lo.z};
        const int along = axis == lengthAxis ? (axis + 1) % 3 : lengthAxis;
        const int across = 3 - axis - along;
        const float t = (c[across] - l[across]) / size[across];
        return Vec2{(c[along] - l[along]) / 1.6f, kChecker.v0 + t * (kChecker.v1 - kChecker.v0)};
    });
}

ag::Mesh sectionModel() {
    ag::Mesh m;
    groundTop(m, 0, kSectionLength, 0, kHalfWidth, kGrassTop);
    groundSides(m, 0, kSectionLength, 0, kHalfWidth, kDepth);
    return m;
}

// The start piece, from 6 behind the start to x = 32 where the first section begins. Its
// last unit is inset a hair, so that where the turned copy overlaps the last section the
// section's surface is the one seen. A checkered line marks x = 0, which the turned copy puts
// exactly where the level is completed. Two checkered posts stand at the track's edges from
// 4 to 3.6 behind the line: there the sight lines of every preset camera to the cube, which
// stands at x = 0 or beyond, pass them by, and no beam spans the track for a camera 4 above
// the cube (or more, in a jump) to look through.
ag::Mesh startPieceModel() {
    ag::Mesh m;
    const float back = -6, line = -0.75f, tongue = kFirstSectionX - 1, front = kFirstSectionX, inset = 0.003f;
    groundTop(m, back, line, 0, kHalfWidth, kGrassTop);
    groundTop(m, 0, tongue, 0, kHalfWidth, kGrassTop);
    face(m, {{line, -kHalfWidth, 0}, {0, -kHalfWidth, 0}, {0, kHalfWidth, 0}, {line, kHalfWidth, 0}},
         {{0, kChecker.v0},
          {0, kChecker.v1},
          {2 * kHalfWidth / kTile, kChecker.v1},
          {2 * kHalfWidth / kTile, kChecker.v0}},
         {0, 0, -1}, 0);
    groundSides(m, back, tongue, 0, kHalfWidth, kDepth);
    groundEnd(m, back, -1);
    groundTop(m, tongue, front, inset, kHalfWidth - inset, kGrassTop);
    groundSides(m, tongue, front, inset, kHalfWidth - inset, kDepth - inset);

    const float gx0 = -4.0f, gx1 = -3.6f, post = 0.4f, height = 3.8f;
    checkeredBox(m, {gx0, kHalfWidth - post - 0.05f, -height}, {gx1, kHalfWidth - 0.05f, 0}, 2);
    checkeredBox(m, {gx0, -kHalfWidth + 0.05f, -height}, {gx1, -kHalfWidth + post + 0.05f, 0}, 2);
    return m;
}

bool writeModel(const std::string& path, const ag::Mesh& mesh) {
    ag::ObjOptions opt;
    opt.objectName = path.substr(path.find_last_of('/') + 1);
    return ag::writeObj(path, mesh, "", opt);
}

}  // namespace

bool writeModels(const std::string& root) {
    const auto at = [&](ObjectKind kind) { return root + "/" + assets::modelPath(kind); };
    bool ok = writeModel(at(ObjectKind::Cube), cubeModel());
    ok = writeModel(at(ObjectKind::Obstacle), spikeModel()) && ok;
    ok = writeModel(at(ObjectKind::Platform), platformModel()) && ok;
    ok = writeModel(at(ObjectKind::LevelSection), sectionModel()) && ok;
    ok = writeModel(at(ObjectKind::LevelEndSection), startPieceModel()) && ok;
    return ok;
}

}  // namespace alvora
