/*
 * Checks how a path is judged before a model is read from it. Paths builds one example of each
 * kind in a fresh directory, revisarArchivo must tell them apart by state, reason and size, and
 * cargarModelo must print that reason (nothing for a missing file) and still return a model
 * without faces. The first test passes its own small limits, while the second meets the one
 * cargarModelo applies.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Archivos.h"
#include "Modelo.h"
#include "TempDir.h"

using namespace cindral;
namespace fs = std::filesystem;

namespace {

// One more than 32 bits can hold: a size cut to that width would come out as 0 and slip under the
// limit.
constexpr std::uintmax_t kFourGiB = std::uintmax_t(4) << 30;

// A fresh directory with one of each kind of path a reader may be given.
struct Paths {
    const support::TempDir tmp{"cindral-archivos"};
    const std::string root = tmp.path();
    Paths() {
        tmp.write("small.obj", "v 0 0 0\n");
        fs::create_directory(root + "/dir.obj");
        tmp.sized("huge.obj", kFourGiB, "v 0 0 0\n");  // sparse: nothing is written
        // The relative target is looked up beside the link, so the link leads to itself and
        // following it fails with an error.
        fs::create_symlink("loop.obj", root + "/loop.obj");
        // Nothing writes to this pipe, so a blocking open for reading would hang the test.
        mkfifo((root + "/pipe.obj").c_str(), 0600);
    }
    std::string operator()(const std::string& name) const { return tmp.at(name); }
};

}  // namespace

TEST(Archivos, OnlyASmallRegularFileIsRead) {
    const Paths paths;
    const struct {
        const char* name;
        EstadoArchivo estado;
        const char* motivo;  // after the path and ": "
    } cases[] = {
        {"small.obj", EstadoArchivo::Legible, ""},
        {"missing.obj", EstadoArchivo::Falta, ""},
        {"dir.obj", EstadoArchivo::Directorio, "is a directory, not read"},
        {"huge.obj", EstadoArchivo::Grande, "4294967296 bytes, more than 1000, not read"},
        {"loop.obj", EstadoArchivo::Ilegible, "cannot be read ("},
        {"pipe.obj", EstadoArchivo::NoRegular, "not a regular file, not read"},
    };
    for (const auto& c : cases) {
        const Archivo a = revisarArchivo(paths(c.name), 1000);
        EXPECT_EQ(a.estado, c.estado) << c.name;
        // Searching from position 0 makes this a prefix test, which leaves the system's own text
        // after "cannot be read (" open.
        if (*c.motivo) EXPECT_EQ(a.motivo.rfind(paths(c.name) + ": " + c.motivo, 0), 0u) << a.motivo;
        else EXPECT_EQ(a.motivo, "") << c.name;
    }
    EXPECT_EQ(revisarArchivo(paths("small.obj"), 1000).bytes, 8u);
    EXPECT_EQ(revisarArchivo(paths("small.obj"), 8).estado, EstadoArchivo::Legible) << "the limit itself is allowed";
    EXPECT_EQ(revisarArchivo(paths("small.obj"), 7).estado, EstadoArchivo::Grande);
}

TEST(Archivos, AModelThatIsNotAFileIsReportedAsWhatItIs) {
    const Paths paths;
    const struct {
        const char* name;
        std::string line;  // on standard error
    } cases[] = {
        {"dir.obj", paths("dir.obj") + ": is a directory, not read\n"},
        {"huge.obj", paths("huge.obj") + ": 4294967296 bytes, more than 8388608, not read\n"},
        {"missing.obj", ""},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        const auto m = cargarModelo(paths(c.name), 1.0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line) << c.name;
        EXPECT_TRUE(m->caras.empty()) << c.name;
    }
}
