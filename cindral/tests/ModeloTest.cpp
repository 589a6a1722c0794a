/*
 * Checks the OBJ reader at two levels: leerObj on text held in memory, and cargarModelo on real
 * paths in a temporary directory. A face stores its corners as three parallel lists of positions,
 * texture coordinates and normals, already looked up from the indices in the file. Bad input never
 * stops the reading; it is skipped or zeroed and reported through AvisoLectura or on standard
 * error.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "Modelo.h"
#include "TempDir.h"

using namespace cindral;

namespace {

Modelo read(const std::string& text, AvisoLectura* aviso = nullptr) {
    Modelo m(1.0);
    const AvisoLectura a = leerObj(text.data(), text.size(), m);
    if (aviso) *aviso = a;
    return m;
}

// Four positions, three texture coordinates and two normals, so 5/1/1, 1/4/1 and 1/1/3 in the
// tests below each go one past the end of a list.
const char* const kLists =
    "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
    "vt 0 0\nvt 1 0\nvt 1 1\n"
    "vn 0 0 1\nvn 0 1 0\n";

}  // namespace

// Indices count from 1, so the corner 4/3/2 takes the fourth position, the third texture
// coordinate and the second normal. The o, mtllib, s and usemtl lines are passed over without a
// warning.
TEST(Modelo, ReadsFacesInTheSectionOrder) {
    const std::string text = std::string("# a hero\no Hero\nmtllib none.mtl\n") +
                             "v 0 0 0 9\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                             "vt 0 0\nvt 1 0\nvt 1 1\ns off\n"
                             "vn 0 0 1\nvn 0 1 0\n"
                             "f 1/1/1 2/2/1 3/3/1 4/3/2\nusemtl red\nf 1/1/2 2/2/2 3/3/2\n";
    AvisoLectura aviso;
    const Modelo m = read(text, &aviso);
    EXPECT_TRUE(aviso.empty());
    ASSERT_EQ(m.caras.size(), 2u) << "the last face is kept";
    const Cara& quad = m.caras[0];
    ASSERT_EQ(quad.posiciones.size(), 4u);
    EXPECT_EQ(quad.posiciones[1].x, 1);
    EXPECT_EQ(quad.posiciones[0].z, 0) << "a fourth number on a v line is ignored";
    EXPECT_EQ(quad.posiciones[3].y, 1);
    EXPECT_EQ(quad.texturas[2].x, 1);
    EXPECT_EQ(quad.texturas[2].z, 0);
    EXPECT_EQ(quad.normales[3].y, 1);
    EXPECT_EQ(m.caras[1].normales[0].y, 1);
}

// The indices within a corner differ, so a swapped list or a sorted corner would show: 2/1/2 must
// give (4, 5, 6), (0.25, 0.75) and (1, 0, 0). Numbers pass through float, which is why 0.6 is
// expected as double(0.6f).
TEST(Modelo, CornersTakeTheirEntriesAsWritten) {
    const Modelo m = read(
        "v 1 2 3\nv 4 5 6\nvt 0.25 0.75\nvt 0.125 0.5\nvn 0 0.6 0.8\nvn 1 0 0\n"
        "f 2/1/2 1/2/1\n");
    ASSERT_EQ(m.caras.size(), 1u);
    const Cara& f = m.caras[0];
    ASSERT_EQ(f.texturas.size(), 2u);
    const struct {
        Punto position, texture, normal;
    } corners[2] = {{{4, 5, 6}, {0.25, 0.75, 0}, {1, 0, 0}},
                    {{1, 2, 3}, {0.125, 0.5, 0}, {0, double(0.6f), double(0.8f)}}};
    for (size_t i = 0; i < 2; ++i) {
        const Punto* got[3] = {&f.posiciones[i], &f.texturas[i], &f.normales[i]};
        const Punto* want[3] = {&corners[i].position, &corners[i].texture, &corners[i].normal};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(got[k]->x, want[k]->x) << "corner " << i << " list " << k;
            EXPECT_EQ(got[k]->y, want[k]->y) << "corner " << i << " list " << k;
            EXPECT_EQ(got[k]->z, want[k]->z) << "corner " << i << " list " << k;
        }
    }
}

// The face itself is absent here, which is more than having its corners skipped: a face left with
// no corners would still be counted.
TEST(Modelo, WithoutTextureCoordinatesThereAreNoFaces) {
    EXPECT_TRUE(read("v 0 0 0\nv 1 0 0\nv 1 1 0\nvn 0 0 1\nf 1/1/1 2/1/1 3/1/1\n").caras.empty());
    EXPECT_TRUE(read("").caras.empty());
}

// A bad corner must leave all three lists together, or the later corners would pair a position
// with the wrong normal. Here 1/1/1 and 3/3/2 remain, so index 1 has to hold the data of the third
// corner.
TEST(Modelo, BadCornersAreSkippedWhole) {
    for (const char* bad : {"0/1/1", "-1/1/1", "5/1/1", "1/4/1", "1/1/3", "1", "1/1", "1//1", "x/1/1", "1/1/1/1",
                            "1/1/x", "99999999999/1/1", "/1/1"}) {
        AvisoLectura aviso;
        const Modelo m = read(std::string(kLists) + "f 1/1/1 " + bad + " 3/3/2\n", &aviso);
        ASSERT_EQ(m.caras.size(), 1u) << bad;
        const Cara& f = m.caras[0];
        EXPECT_EQ(f.posiciones.size(), 2u) << bad;
        EXPECT_EQ(f.texturas.size(), 2u) << bad;
        EXPECT_EQ(f.normales.size(), 2u) << bad;
        EXPECT_EQ(f.posiciones[1].x, 1) << bad;
        EXPECT_EQ(f.normales[1].y, 1) << bad;
        // A corner with no slash at all, the plain "1", is dropped without being counted.
        EXPECT_EQ(aviso.badCorners, std::string(bad).find('/') == std::string::npos ? 0 : 1) << bad;
    }
}

// The first vertex becomes (1, 0, 3). Dropping it instead would shift the numbering, and 1/1/1
// would then pick up (4, 5, 6).
TEST(Modelo, BadNumbersReadAsZeroAndKeepTheirPlace) {
    AvisoLectura aviso;
    const Modelo m = read("v 1 abc 3\nv 4 5 6\nvt 0 0\nvn 0 0 1\nf 1/1/1 2/1/1\n", &aviso);
    EXPECT_EQ(aviso.badNumbers, 1);
    EXPECT_EQ(aviso.first, "abc");
    ASSERT_EQ(m.caras.size(), 1u);
    ASSERT_EQ(m.caras[0].posiciones.size(), 2u);
    EXPECT_EQ(m.caras[0].posiciones[0].y, 0);
    EXPECT_EQ(m.caras[0].posiciones[1].x, 4) << "the next vertex is unharmed";
}

TEST(Modelo, AFaceWithoutCornersIsKeptEmpty) {
    const Modelo m = read(std::string(kLists) + "f\nf 1/1/1 2/2/1 3/3/1\n");
    ASSERT_EQ(m.caras.size(), 2u);
    EXPECT_TRUE(m.caras[0].posiciones.empty());
    EXPECT_EQ(m.caras[1].posiciones.size(), 3u);
}

// Whatever stands where the model should be, the hero has no faces; all but a missing file,
// which the line about the start directory names, get one line on standard error naming it.
TEST(Modelo, AFileThatCannotBeUsedGivesNoFacesAndOneLine) {
    const support::TempDir tmp("cindral-modelo");
    tmp.write("small.obj", std::string(kLists) + "f 1/1/1 2/2/1 3/3/1\n");
    tmp.write("empty.obj", "");
    tmp.write("no-faces.obj", kLists);
    std::filesystem::create_directory(tmp.at("dir.obj"));
    // The cast comes before the shift because 4 << 30 does not fit in an int. The size is exactly
    // 2^32, so a length cut to 32 bits would read as 0 and miss the limit.
    tmp.sized("huge.obj", std::uintmax_t(4) << 30, "v 0 0 0\n");  // sparse: nothing is written
    // An ordinary open for reading blocks on a pipe that has no writer, so the loader has to look
    // at the file type first or this test would hang.
    mkfifo(tmp.at("pipe.obj").c_str(), 0600);
    const struct {
        const char* name;
        size_t faces;
        std::string line;  // on standard error, after the path
    } cases[] = {
        {"small.obj", 1, ""},
        {"missing.obj", 0, ""},
        {"empty.obj", 0, ": no faces in it; the hero is not drawn\n"},
        {"no-faces.obj", 0, ": no faces in it; the hero is not drawn\n"},
        {"dir.obj", 0, " is a directory, not a file; the hero is not drawn\n"},
        {"huge.obj", 0,
         " is 4294967296 bytes, more than " + std::to_string(kMaxBytesModelo) + "; the hero is not drawn\n"},
        {"pipe.obj", 0, " is not a regular file; the hero is not drawn\n"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        // The loader returns a model even on failure, with its path and size filled in, so callers
        // see an empty hero and not a null pointer.
        const auto m = cargarModelo(tmp.at(c.name), 1.0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line.empty() ? "" : tmp.at(c.name) + c.line) << c.name;
        EXPECT_EQ(m->caras.size(), c.faces) << c.name;
        EXPECT_EQ(m->fileName, tmp.at(c.name));
        EXPECT_EQ(m->size, 1.0);
        EXPECT_TRUE(m->vertices({}).empty());
    }
}
