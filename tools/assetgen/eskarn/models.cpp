// The decorative models, drawn in one colour each: their shape reads by its shading.
#include "eskarn_assets.h"
#include "extrude.h"
#include "mesh.h"
#include "text.h"

namespace eskarn {

namespace {

using ag::Vec3;

// A gate across the track (which is 2 wide in z) with its door leaf swung open towards
// -x against the far post, so that a side view shows the door and a view along the track
// shows the way through. Stands on y = 0 around x = 0.
ag::Mesh door() {
    ag::Mesh m;
    m.append(ag::box({-0.15f, 0, 1.05f}, {0.15f, 2.6f, 1.35f}));     // near post
    m.append(ag::box({-0.15f, 0, -1.35f}, {0.15f, 2.6f, -1.05f}));   // far post
    m.append(ag::box({-0.22f, 2.6f, -1.5f}, {0.22f, 2.9f, 1.5f}));   // lintel
    m.append(ag::box({-0.14f, 2.9f, -0.7f}, {0.14f, 3.05f, 0.7f}));  // crest
    m.append(ag::pyramid({0, 3.05f, 0}, 0.28f, 0.45f));                // finial
    m.append(ag::box({-0.2f, 0, 1.0f}, {0.2f, 0.18f, 1.4f}));         // post feet
    m.append(ag::box({-0.2f, 0, -1.4f}, {0.2f, 0.18f, -1.0f}));
    // The leaf, its two raised panels and its knob.
    m.append(ag::box({-1.12f, 0.04f, -1.1f}, {-0.14f, 2.52f, -1.02f}));
    m.append(ag::box({-1.0f, 1.45f, -1.02f}, {-0.26f, 2.38f, -0.98f}));
    m.append(ag::box({-1.0f, 0.18f, -1.02f}, {-0.26f, 1.28f, -0.98f}));
    m.append(ag::sphere({-0.98f, 1.36f, -0.93f}, 0.06f, 10, 6));
    return m;
}

// The makers' signature: slanted letters over a swash, raised from a small picture.
ag::Mesh signature() {
    const ag::Font font(ag::fontPath("DejaVuSerif-BoldItalic.ttf"));
    ag::Image img(190, 40, 4, ag::rgb(0, 0, 0, 0));
    const ag::Color ink = ag::rgb(255, 255, 255);
    font.draw(img, "Hexabound QRT", 4, 0, 30, ink);
    img.drawLine(6, 35, 120, 31, 2.5f, ink);
    img.drawLine(120, 31, 184, 24, 2.5f, ink);
    return ag::extrudeMask(img, 0.042f, 0.25f);
}

ag::Mesh levelName(const std::string& text) { return ag::blockText(text, 0.2f, 0.4f); }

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
