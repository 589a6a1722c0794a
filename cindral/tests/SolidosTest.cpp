#include <gtest/gtest.h>

#include <string>

#include "Assets.h"
#include "PlayTree.h"
#include "Solidos.h"

using namespace cindral;

namespace {

// A unit cube at the origin as six quads, each corner a/b/c with one texture and normal.
const char* const kCube =
    "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\n"
    "vt 0 0\nvn 0 0 1\n"
    "f 1/1/1 4/1/1 3/1/1 2/1/1\nf 5/1/1 6/1/1 7/1/1 8/1/1\nf 1/1/1 2/1/1 6/1/1 5/1/1\n"
    "f 4/1/1 8/1/1 7/1/1 3/1/1\nf 1/1/1 5/1/1 8/1/1 4/1/1\nf 2/1/1 3/1/1 7/1/1 6/1/1\n";

Modelo read(const std::string& text) {
    Modelo m(1.0);
    leerObj(text.data(), text.size(), m);
    return m;
}

int hiddenCount(const Solidos& s, const Punto& eye, double reach) {
    std::vector<bool> hidden;
    carasOcultasModelo(s, eye, reach, hidden);
    int n = 0;
    for (bool h : hidden) n += h;
    return n;
}

}  // namespace

TEST(Solidos, OnlyClosedConvexSolidsHideTheirFarFaces) {
    const std::string cube = kCube;
    // The cube with its top face left out is open.
    const std::string open = cube.substr(0, cube.find("f 4/1/1 8/1/1"));
    // Two cubes sharing a face, written as one surface of ten quads: closed, but the corner
    // of a dent, so not convex.
    const std::string dented =
        cube.substr(0, cube.find("vt")) + "v 2 0 0\nv 2 1 0\nv 2 0 1\nv 2 1 1\nv 1 2 0\nv 0 2 0\nv 1 2 1\nv 0 2 1\n" +
        "vt 0 0\nvn 0 0 1\n"
        "f 1/1/1 2/1/1 6/1/1 5/1/1\nf 2/1/1 9/1/1 11/1/1 6/1/1\nf 9/1/1 10/1/1 12/1/1 11/1/1\n"
        "f 10/1/1 3/1/1 7/1/1 12/1/1\nf 3/1/1 13/1/1 15/1/1 7/1/1\nf 13/1/1 14/1/1 16/1/1 15/1/1\n"
        "f 14/1/1 1/1/1 5/1/1 16/1/1\n"
        "f 1/1/1 14/1/1 13/1/1 3/1/1 10/1/1 9/1/1 2/1/1\nf 5/1/1 6/1/1 11/1/1 12/1/1 7/1/1 15/1/1 16/1/1\n";
    const struct {
        std::string text;
        size_t solids;
        Punto eye;
        int hidden;
        const char* what;
    } cases[] = {
        {cube, 1, {0.5, 0.5, 5}, 5, "seen from the front: all but the front face"},
        {cube, 1, {5, 5, 5}, 3, "seen across a corner: the three far faces"},
        {cube, 1, {0.5, 0.5, 0.5}, 0, "from inside"},
        {cube, 1, {0.5, 0.5, 1.05}, 0, "from nearer than the near plane reaches"},
        {cube, 1, {0.5, 0.5, 1.2}, 5, "from just beyond it"},
        {open, 0, {0.5, 0.5, 5}, 0, "an open box hides nothing"},
        {dented, 0, {0.5, 0.5, 5}, 0, "a solid with a dent hides nothing"},
    };
    for (const auto& c : cases) {
        const Modelo m = read(c.text);
        const Solidos s = buscarSolidos(m);
        EXPECT_EQ(s.cajas.size(), c.solids) << c.what;
        EXPECT_EQ(hiddenCount(s, c.eye, 0.121), c.hidden) << c.what;
    }
}

TEST(Solidos, TheHeroIsMadeOfSolidsAndItsCape) {
    const auto hero = cargarModelo(support::inRunDir(assets::kHeroModel), 1.0);
    const Solidos s = buscarSolidos(*hero);
    ASSERT_EQ(s.solido.size(), hero->caras.size());
    size_t loose = 0;
    for (int id : s.solido) loose += id < 0;
    EXPECT_GE(s.cajas.size(), 10u) << "boxes, fists, neck, head and hair";
    EXPECT_LE(loose, 4u) << "only the cape's sheets bound no solid";
    // From far in front, about half of every solid's faces look away.
    const int hidden = hiddenCount(s, {0, 0.8, 20}, 0.121);
    EXPECT_GT(hidden, int(hero->caras.size()) / 3);
    EXPECT_LT(hidden, int(hero->caras.size()) * 2 / 3);
}
