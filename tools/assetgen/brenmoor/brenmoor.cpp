// Assets of brenmoor: the course textures, the menu pictures and the two scenery
// models (OBJ/MTL in the subset the game's reader understands, with their images).
#include <cmath>
#include <string>
#include <vector>

#include "files.h"
#include "image.h"
#include "mesh.h"
#include "noise.h"
#include "text.h"
#include "textures.h"

namespace {

using namespace ag;

// Draws the pictures for the menus and the course and builds two scenery meshes, then writes them
// all under one output directory. Control enters through main, which hands generate to the shared
// generator entry point. The image helpers each return a finished picture, and generate picks its
// file name and format. The menu helpers paint on a black canvas, while a mesh gets its materials
// in generate and passes through writeModel, which adapts its texture coordinates before saving.
// The names of the model images must agree with those given to material.
const Color kBackground = rgb(0, 0, 0);  // the menus clear to black around the pictures

// Quarter turn clockwise: the top edge becomes the right edge.
Image rotatedClockwise(const Image& src) {
    // Width and height trade places, so an image that isn't square keeps all its pixels. Source
    // row 0 lands in the last column, x = height - 1.
    Image dst(src.height(), src.width(), src.channels());
    for (int y = 0; y < dst.height(); ++y)
        for (int x = 0; x < dst.width(); ++x) dst.set(x, y, src.get(y, src.height() - 1 - x));
    return dst;
}

// The runner's cube: a bright tessellation of small hexagon-like cells in a frame.
Image tesselTexture() {
    Image img = cubeFaceTexture(256, rgb(30, 120, 230), rgb(255, 210, 60), 21);
    const int cell = 32;
    for (int gy = 0; gy < 256; gy += cell)
        for (int gx = 0; gx < 256; gx += cell) {
            // Leaves the outer ring of 32 pixels alone so that the frame stays visible; 6 by 6
            // cells remain inside it.
            if (gx < 32 || gy < 32 || gx >= 224 || gy >= 224) continue;
            // Neighbouring cells alternate: (32, 32) gives 2, the dark tint, and (64, 32) gives 3,
            // the white one.
            bool odd = ((gx + gy) / cell) % 2;
            // The inset of 3 on each side makes cells 26 wide with gaps of 6 between them.
            img.fillRoundedRect(gx + 3, gy + 3, cell - 6, cell - 6, 6,
                                odd ? rgb(255, 255, 255, 60) : rgb(0, 20, 60, 50));
        }
    return img;
}

// The goal cube: a chequered finish banner with the edition's name.
Image goalTexture(const Font& font) {
    const int size = 512;
    Image img(size, size, 3, rgb(250, 250, 250));
    const int sq = 32;
    for (int y = 0; y < size; y += sq)
        for (int x = 0; x < size; x += sq)
            if (((x + y) / sq) % 2) img.fillRect(x, y, sq, sq, rgb(20, 20, 20));
    // The panel goes on after the squares and covers them in the middle; the second rectangle, 10
    // further in, leaves the first showing as a blue border.
    img.fillRoundedRect(48, 150, size - 96, size - 300, 28, rgb(20, 40, 90));
    img.fillRoundedRect(58, 160, size - 116, size - 320, 22, rgb(250, 190, 30));
    font.drawCentered(img, "ZELK", 58, 150, size - 116, 150, 120, rgb(40, 20, 0), 4, rgb(255, 255, 255));
    font.drawCentered(img, "GOAL", 58, 270, size - 116, 90, 64, rgb(20, 40, 90));
    return img;
}

Image logoTexture(const Font& bold, const Font& regular) {
    const int w = 1280, h = 432;
    Image img(w, h, 3, kBackground);
    // A dusk sky with a row of cubes and spikes along a horizon.
    img.verticalGradient(0, 0, w, h, rgb(10, 20, 60), rgb(60, 110, 200));
    for (int x = 0; x < w; ++x) {
        float n = fbm(x / 90.0f, 3.0f, 3, 77);
        // Noise shifts the top of the grass column by column, which gives an uneven skyline.
        int top = 330 + static_cast<int>(n * 30);
        img.fillRect(x, top, 1, h - top, rgb(40, 120, 40));
    }
    // Painted over the lower part of the grass columns, this puts a flat edge at row 380, on which
    // the spikes and blocks below stand.
    img.fillRect(0, 380, w, 52, rgb(90, 60, 30));
    Rng rng(5);
    // Slots are 90 apart and shapes about 40 wide, so a shift of 10 either way can't make two of
    // them overlap. The last starts near 1200 and still fits in 1280.
    for (int i = 0; i < 14; ++i) {
        int x = 30 + i * 90 + rng.range(-10, 10);
        if (i % 3 == 1) {
            for (int row = 0; row < 40; ++row) {
                // The half width grows from 0 at row 340 to 19.5 at row 379, so the stacked lines
                // form a triangle with its tip up.
                float half = 20.0f * row / 40;
                img.drawLine(x + 20 - half, 340 + row, x + 20 + half, 340 + row, 1.2f, rgb(190, 190, 210));
            }
        } else {
            // An even i gives a block 40 high, an odd one 80; subtracting the height from 380
            // keeps the foot on the ground line.
            int hgt = 40 * (1 + i % 2);
            img.fillRect(x, 380 - hgt, 40, hgt, rgb(120, 120, 130));
            img.strokeRect(x, 380 - hgt, 40, hgt, 3, rgb(70, 70, 80));
        }
    }
    bold.drawCentered(img, "HEXABOUND", 0, 30, w, 190, 170, rgb(255, 210, 50), 6, rgb(40, 20, 0), true);
    regular.drawCentered(img, "ZELK EDITION", 0, 215, w, 90, 72, rgb(235, 245, 255), 3, rgb(10, 20, 60), true);
    return img;
}

Image button(const Font& font, const std::string& label, int w, int h, bool active) {
    Image img(w, h, 3, kBackground);
    // The margin scales with the height: 16 for the 128 high menu buttons, 12 for the 96 high
    // settings rows. It stays black and merges with the cleared screen.
    int margin = h / 8;
    drawButton(img, font, label, margin, margin, w - 2 * margin, h - 2 * margin, active);
    return img;
}

Image titleTexture(const Font& font) {
    const int w = 1280, h = 192;
    Image img(w, h, 3, kBackground);
    img.verticalGradient(0, 20, w, h - 40, rgb(20, 30, 70), rgb(5, 10, 30));
    img.fillRect(0, 20, w, 4, rgb(255, 200, 40));
    img.fillRect(0, h - 24, w, 4, rgb(255, 200, 40));
    font.drawCentered(img, "SETTINGS", 0, 20, w, h - 40, 120, rgb(255, 210, 50), 4, rgb(40, 20, 0), true);
    return img;
}

Image valueIcon(const Font& font, const std::string& text, Color fill) {
    const int w = 128, h = 96;
    Image img(w, h, 3, kBackground);
    img.fillRoundedRect(4, 4, w - 8, h - 8, 16, rgb(255, 255, 255));
    // Inset 6 further than the white plate, the fill leaves a white rim of that width.
    img.fillRoundedRect(10, 10, w - 20, h - 20, 12, fill);
    // The text height is fitted to a width of 100, inside the 108 of the coloured plate, so that
    // "OFF" and "1" can share one layout.
    float ph = font.fitHeight(text, w - 28, 64);
    font.drawCentered(img, text, 0, 0, w, h, ph, rgb(255, 255, 255), 3, rgb(0, 0, 0));
    return img;
}

// The uvs as the game's reader wants them: it flips v when it reads a "vt" line.
void flipV(Mesh& m) {
    for (Vec2& t : m.uvs) t.v = 1 - t.v;
}

// Takes the mesh by value, so the flip changes a copy and the caller's mesh keeps its coordinates.
// The material library is named without a directory, relative to the model beside it.
bool writeModel(const std::string& dir, const std::string& name, Mesh mesh) {
    flipV(mesh);
    ObjOptions opt;
    opt.writeUvs = true;
    opt.writeNormals = true;
    return writeObj(dir + "/" + name + ".obj", mesh, name + ".mtl", opt);
}

Material material(const std::string& name, const std::string& map, float ambient, float specular) {
    Material m;
    m.name = name;
    for (int i = 0; i < 3; ++i) {
        m.ambient[i] = ambient;
        m.diffuse[i] = 0.8f;
        m.specular[i] = specular;
    }
    m.shininess = 12;
    m.diffuseMap = map;
    return m;
}

// Each result is folded in with &=, which doesn't short-circuit: one failed write makes the result
// false, yet the remaining files are still attempted.
bool generate(const std::string& out) {
    const std::string tex = out + "/texturas/", obj = out + "/objects";
    Font bold(fontPath("DejaVuSans-Bold.ttf"));
    Font regular(fontPath("DejaVuSans.ttf"));
    bool ok = true;

    // The world.
    ok &= writePng(tex + "tessel.png", tesselTexture());
    ok &= writePng(tex + "stone.png", stoneTexture(256, 31));
    // The turn makes the spike picture's top edge its right edge.
    ok &= writePng(tex + "pincho.png", rotatedClockwise(spikeTexture(256, rgb(170, 175, 190), 32)));
    ok &= writePng(tex + "mcgrass.png", grassTexture(128, 33));
    ok &= writePng(tex + "dirt.png", dirtTexture(128, 34));
    ok &= writeJpeg(tex + "zelk.jpg", goalTexture(bold));

    // The main menu.
    ok &= writePng(tex + "hbze.png", logoTexture(bold, regular));
    const struct { const char* file; const char* label; } buttons[] = {
        {"play", "PLAY"}, {"settings", "SETTINGS"}, {"quit", "QUIT"}};
    for (const auto& b : buttons) {
        ok &= writePng(tex + b.file + ".png", button(bold, b.label, 512, 128, false));
        // The highlighted picture takes the plain one's name plus "active", so "play" yields
        // play.png and playactive.png.
        ok &= writePng(tex + b.file + "active.png", button(bold, b.label, 512, 128, true));
    }

    // The settings screen.
    ok &= writePng(tex + "settingstitle.png", titleTexture(bold));
    const struct { const char* file; const char* label; } rows[] = {
        {"speed", "SPEED"},       {"wireframe", "WIREFRAME"}, {"texturas", "TEXTURES"}, {"facint", "SMOOTH"},
        {"lighting", "LIGHTING"}, {"direction", "DIRECTION"}, {"color", "COLOR"}};
    for (const auto& r : rows) {
        ok &= writePng(tex + r.file + ".png", button(bold, r.label, 384, 96, false));
        ok &= writePng(tex + r.file + "active.png", button(bold, r.label, 384, 96, true));
    }
    ok &= writePng(tex + "1.png", valueIcon(bold, "1", rgb(40, 90, 200)));
    ok &= writePng(tex + "2.png", valueIcon(bold, "2", rgb(40, 90, 200)));
    ok &= writePng(tex + "3.png", valueIcon(bold, "3", rgb(40, 90, 200)));
    ok &= writePng(tex + "on.png", valueIcon(bold, "ON", rgb(30, 150, 50)));
    ok &= writePng(tex + "off.png", valueIcon(bold, "OFF", rgb(180, 40, 40)));

    // The scenery.
    Mesh tree = ag::tree(2.6f, 0, 1, 41);
    // The maps are bare file names because the images are written into the same directory as the
    // model.
    tree.materials = {material("bark", "bark.png", 0.45f, 0.05f), material("leaves", "leaves.png", 0.5f, 0.1f)};
    ok &= writeModel(obj, "arbolito", tree);
    ok &= writePng(obj + "/bark.png", barkTexture(128, 42));
    ok &= writePng(obj + "/leaves.png", leavesTexture(128, 43));

    Mesh rock = ag::rock(1.0f, 0, 44);
    rock.materials = {material("stone", "rock.png", 0.45f, 0.2f)};
    ok &= writeModel(obj, "rock", rock);
    ok &= writePng(obj + "/rock.png", rockTexture(128, 45));
    return ok;
}

}  // namespace

int main(int c, char** v) { return ag::generatorMain(c, v, generate); }
