#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FileBound.h"

namespace fs = std::filesystem;

namespace {

constexpr FileBound kTenBytes{"Model", 10};

// A fresh directory for one test, removed after it.
struct Scratch {
    fs::path dir;
    Scratch() {
        dir = fs::path(testing::TempDir()) / ("eskarn-filebound-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Scratch() { fs::remove_all(dir); }
    std::string file(const std::string& name, size_t bytes) const {
        std::ofstream(dir / name, std::ios::binary) << std::string(bytes, 'v');
        return (dir / name).string();
    }
};

}  // namespace

TEST(FileBound, TellsWhatThePathHoldsBeforeAnythingReadsIt) {
    Scratch s;
    const std::string fifo = (s.dir / "pipe.obj").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = s.file("huge.obj", 0);
    fs::resize_file(huge, std::uintmax_t(4) << 30);  // holes only: nothing is written
    fs::create_directory(s.dir / "folder.obj");
    const struct {
        const char* name;
        std::string path;
        FileCheck check;
        const char* says;
    } cases[] = {
        {"within the bound", s.file("small.obj", 9), FileCheck::Readable, ""},
        {"exactly the bound", s.file("ten.obj", 10), FileCheck::Readable, ""},
        {"one byte over", s.file("eleven.obj", 11), FileCheck::Refused, "too large (11 bytes, at most 10)"},
        {"4 GiB", huge, FileCheck::Refused, "too large (4294967296 bytes, at most 10)"},
        {"a directory", (s.dir / "folder.obj").string(), FileCheck::Refused, "is a directory"},
        {"a pipe", fifo, FileCheck::Refused, "is not a regular file"},
        {"missing", (s.dir / "none.obj").string(), FileCheck::Missing, ""},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_EQ(checkFile(c.path, kTenBytes, problem), c.check) << c.name;
        if (c.check == FileCheck::Refused) {
            EXPECT_NE(problem.find(c.says), std::string::npos) << c.name << ": " << problem;
            EXPECT_EQ(problem.rfind("Model " + c.path + ": ", 0), 0u) << c.name << ": names the file: " << problem;
        }
    }
}

TEST(FileBound, ARefusedFileIsToldOnceAndAReadableOneNever) {
    Scratch s;
    const std::string big = s.file("big.mp3", 11), fine = s.file("fine.mp3", 3);
    FileRefusals refusals;
    std::ostringstream out;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(refusals.refuse(big, kTenBytes, out));
        EXPECT_FALSE(refusals.refuse(fine, kTenBytes, out));
    }
    EXPECT_EQ(out.str(), "Model " + big + ": too large (11 bytes, at most 10), left out unread\n");
}
