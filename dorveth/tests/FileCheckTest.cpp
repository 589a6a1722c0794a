#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Assets.h"
#include "FileCheck.h"
#include "PlayTree.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

class FileCheckTest : public ::testing::Test {
protected:
    std::string file(const std::string& name, std::uintmax_t size) {
        return tmp_.sized(name, size, std::string(size < 64 ? size : 0, 'x'));  // sparse beyond what was written
    }
    const support::TempDir tmp_{"dorveth-filecheck"};
    const fs::path dir_{tmp_.path()};
};

TEST_F(FileCheckTest, RefusesWhatNoReaderShouldBeGiven) {
    const std::string dir = (dir_ / "sub").string();
    fs::create_directory(dir);
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::uintmax_t bound;
        std::string problem;
    } cases[] = {
        {file("small", 10), 100, ""},
        {file("empty", 0), 100, ""},
        {file("at-bound", 100), 100, ""},
        {file("one-over", 101), 100, "ocupa 101 bytes, más de los 100 admitidos"},
        {file("huge", std::uintmax_t{4} << 30), files::kModelBytes,
         "ocupa 4294967296 bytes, más de los 8388608 admitidos"},
        {dir, 100, "es un directorio"},
        {(dir_ / "missing").string(), 100, "no existe"},
        {(dir_ / "missing" / "below").string(), 100, "no existe"},
        {fifo, 100, "no es un archivo normal"},  // a reader would wait on it for ever
    };
    for (const Case& c : cases) EXPECT_EQ(files::whyNotReadable(c.path, c.bound), c.problem) << c.path;
}

TEST_F(FileCheckTest, NamesAFileThatDoesNotOpen) {
    if (::geteuid() == 0) GTEST_SKIP() << "root opens every file";
    const std::string locked = file("locked", 10);
    fs::permissions(locked, fs::perms::none);
    EXPECT_EQ(files::whyNotReadable(locked, 100).rfind("no se puede abrir (", 0), 0u);
}

// The bounds leave every file the game comes with readable, material files included.
TEST(FileCheck, BoundsFitTheFilesOfTheirKind) {
    auto boundOf = [](const fs::path& p) {
        const std::string ext = p.extension().string();
        if (ext == ".obj" || ext == ".mtl") return files::kModelBytes;
        if (ext == ".ogg") return files::kMusicBytes;
        return files::kImageBytes;
    };
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(support::inPlayTree("assets"))) {
        if (!entry.is_regular_file()) continue;
        EXPECT_EQ(files::whyNotReadable(entry.path().string(), boundOf(entry.path())), "") << entry.path();
        EXPECT_LT(entry.file_size() * 8, boundOf(entry.path())) << entry.path() << " is close to its bound";
        ++checked;
    }
    EXPECT_GE(checked, static_cast<int>(assets::kAll.size()));
}

}  // namespace
