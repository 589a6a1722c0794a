// The decorative models, drawn in one colour each: their shape reads by its shading.
#include "Assets.h"
#include "eskarn.h"
#include "extrude.h"
#include "mesh.h"
#include "text.h"

namespace eskarn {

namespace {

using ag::Vec3;

// A doorway standing on the far edge of the track, facing the camera's side view, its
// leaf swung open away from the track. Around x = 0, on y = 0.
ag::Mesh door() {
    constexpr float front = -0.75f, back = -0.95f;
    ag::Mesh m;
    m.append(ag::box({-0.82f, 0, back}, {-0.6f, 2.2f, front}));  // jambs
    m.append(ag::box({0.6f, 0, back}, {0.82f, 2.2f, front}));
    m.append(ag::box({-0.95f, 2.2f, back - 0.03f}, {0.95f, 2.45f, front + 0.03f}));  // lintel
    m.append(ag::box({-0.95f, 0, back - 0.03f}, {0.95f, 0.06f, front + 0.08f}));     // threshold
    // The pediment, a triangular prism over the lintel.
    const Vec3 fl{-0.95f, 2.45f, front}, fr{0.95f, 2.45f, front}, ft{0, 2.95f, front};
    const Vec3 bl{-0.95f, 2.45f, back}, br{0.95f, 2.45f, back}, bt{0, 2.95f, back};
    ag::addPolygon(m, {fl, fr, ft}, {}, -1);
    ag::addPolygon(m, {br, bl, bt}, {}, -1);
    ag::addPolygon(m, {fr, br, bt, ft}, {}, -1);
    ag::addPolygon(m, {bl, fl, ft, bt}, {}, -1);
    m.append(ag::sphere({0, 3.05f, (front + back) / 2}, 0.12f, 12, 8));  // the crest's ball

    // The leaf, with its raised panels and knob, built closed and then swung open.
    ag::Mesh leaf;
    leaf.append(ag::box({0, 0.06f, -0.04f}, {1.2f, 2.18f, 0.04f}));
    leaf.append(ag::box({0.14f, 1.2f, 0.04f}, {1.06f, 2.04f, 0.08f}));
    leaf.append(ag::box({0.14f, 0.2f, 0.04f}, {1.06f, 1.04f, 0.08f}));
    leaf.append(ag::sphere({1.05f, 1.12f, 0.12f}, 0.06f, 10, 6));
    leaf.rotateY(1.05f);
    leaf.translate({-0.6f, 0, (front + back) / 2});
    m.append(leaf);
    return m;
}

// The game draws the spikes' tips with the normal the last model leaves current, which was
// always a bottom face's when the letters were built of whole boxes: a letter model keeps one
// of its bottom faces last, so the spikes keep their shading.
ag::Mesh endingFacingDown(ag::Mesh m) {
    auto facesDown = [&](const ag::Face& f) {
        if (f.vertices.empty() || f.vertices.back().normal < 0) return false;
        const Vec3 n = m.normals[size_t(f.vertices.back().normal)];
        return n.x == 0 && n.y == -1 && n.z == 0;
    };
    for (size_t i = m.faces.size(); i-- > 0;)
        if (facesDown(m.faces[i])) {
            const ag::Face last = m.faces[i];
            m.faces.erase(m.faces.begin() + long(i));
            m.faces.push_back(last);
            break;
        }
    return m;
}

// The makers' signature: slanted letters over a swash, raised from a small picture.
ag::Mesh signature() {
    const ag::Font font(ag::fontPath("DejaVuSerif-BoldItalic.ttf"));
    const std::string name = "Hexabound QRT";
    const int width = font.measure(name, 30) + 12;
    ag::Image img(width, 40, 4, ag::rgb(0, 0, 0, 0));
    const ag::Color ink = ag::rgb(255, 255, 255);
    font.draw(img, name, 4, 0, 30, ink);
    img.drawLine(6, 35, width * 0.6f, 31, 2.5f, ink);
    img.drawLine(width * 0.6f, 31, width - 4.0f, 24, 2.5f, ink);
    return endingFacingDown(ag::extrudeMaskSurface(img, 0.028f, 0.2f));
}

ag::Mesh levelName(const std::string& text) { return endingFacingDown(ag::solidBlockText(text, 0.2f, 0.4f)); }

bool write(const std::string& outDir, int slot, const ag::Mesh& mesh) {
    ag::ObjOptions options;
    options.writeUvs = false;
    return ag::writeObj(treePath(outDir, kModelFiles[slot]), mesh, "", options);
}

}  // namespace

bool writeModels(const std::string& outDir) {
    return write(outDir, kModelDoor, door()) && write(outDir, kModelSignature, signature()) &&
           write(outDir, kModelLevel1Name, levelName("LEVEL 1")) &&
           write(outDir, kModelLevel2Name, levelName("LEVEL 2"));
}

}  // namespace eskarn
