#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "FileCheck.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

const std::uintmax_t kFourGiB = std::uintmax_t(4) << 30;

// A temporary directory whose files hold a line of OBJ text and then a hole up to their size.
class TempDir : public support::TempDir {
public:
    TempDir() : support::TempDir("falkrey-check") {}
    std::string file(const std::string& name, std::uintmax_t size) const { return sized(name, size, "v 0 0 0\n"); }
};

}  // namespace

TEST(FileCheck, SaysWhyAFileIsNotToBeRead) {
    TempDir dir;
    const std::string fifo = dir.path() + "/pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir.path() + "/models");
    struct Case {
        std::string path;
        std::uintmax_t bound;
        std::optional<std::string> why;
    };
    const Case cases[] = {
        {dir.file("small.obj", 8), 1024, std::nullopt},
        {dir.file("empty.obj", 0), 1024, std::nullopt},
        {dir.file("at-bound.obj", 1024), 1024, std::nullopt},
        {dir.file("over.obj", 1025), 1024, dir.path() + "/over.obj is 1025 bytes, more than 1024"},
        {dir.file("huge.obj", kFourGiB), 8 << 20, dir.path() + "/huge.obj is 4294967296 bytes, more than 8388608"},
        {dir.path() + "/missing.obj", 1024, dir.path() + "/missing.obj does not exist"},
        {dir.path() + "/models", 1024, dir.path() + "/models is a directory, not a file"},
        {fifo, 1024, fifo + " is not a regular file"},
    };
    for (const Case& c : cases) EXPECT_EQ(whyNotRead(c.path, c.bound), c.why) << c.path;
}

TEST(FileCheck, AFileThatCannotBeOpenedIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    TempDir dir;
    const std::string path = dir.file("locked.obj", 8);
    fs::permissions(path, fs::perms::none);
    EXPECT_EQ(whyNotRead(path, 1024), path + " cannot be opened: Permission denied");
}
