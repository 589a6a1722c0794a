/*
 * Checks how checkFile sorts paths into readable, missing and refused, and the exact reason it
 * gives. Real files, links, a pipe and a device stand in a table of cases, each with its own
 * bound. A second test covers a file that passes the first look but cannot be opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "FileCheck.h"
#include "TempDir.h"

namespace fs = std::filesystem;
using hexabound::checkFile;
using hexabound::FileState;

TEST(FileCheck, OnlyARegularFileWithinItsBoundIsReadable) {
    support::TempDir dir("common-check");
    // Nothing writes to this pipe, so a plain blocking open for reading would wait here forever.
    const std::string fifo = dir.at("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir.at("models"));
    // The target is made only when the table below is built; a symbolic link may be created before
    // what it points to.
    fs::create_symlink(dir.at("small.obj"), dir.at("link.obj"));
    // A link to itself makes stat fail with an error other than "not there", so it is refused and
    // not missing.
    fs::create_symlink(dir.at("loop"), dir.at("loop"));
    struct Case {
        std::string path;
        std::uintmax_t bound;
        FileState state;
        std::string why;
    };
    // The sizes sit on both sides of the bound: 1024 passes and 1025 does not. The 4 GiB file has
    // a size that does not fit in 32 bits, and a path below a regular file counts as missing.
    const Case cases[] = {
        {dir.sized("small.obj", 8), 1024, FileState::Readable, ""},
        {dir.sized("empty.obj", 0), 1024, FileState::Readable, ""},
        {dir.sized("at-bound.obj", 1024), 1024, FileState::Readable, ""},
        {dir.at("link.obj"), 1024, FileState::Readable, ""},
        {dir.sized("over.obj", 1025), 1024, FileState::Refused, dir.at("over.obj") + " is 1025 bytes, more than 1024"},
        {dir.sized("huge.obj", std::uintmax_t{4} << 30), 8 << 20, FileState::Refused,
         dir.at("huge.obj") + " is 4294967296 bytes, more than 8388608"},
        {dir.at("missing.obj"), 1024, FileState::Missing, dir.at("missing.obj") + " does not exist"},
        {dir.at("small.obj/inside"), 1024, FileState::Missing, dir.at("small.obj/inside") + " does not exist"},
        {dir.at("models"), 1024, FileState::Refused, dir.at("models") + " is a directory, not a file"},
        {fifo, 1024, FileState::Refused, fifo + " is not a regular file"},
        {"/dev/zero", 1024, FileState::Refused, "/dev/zero is not a regular file"},
        {dir.at("loop"), 1024, FileState::Refused,
         dir.at("loop") + " cannot be read: Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        const auto check = checkFile(c.path, c.bound);
        EXPECT_EQ(check.state, c.state) << c.path;
        EXPECT_EQ(check.why, c.why) << c.path;
        EXPECT_EQ(check.readable(), c.state == FileState::Readable) << c.path;
    }
    EXPECT_EQ(checkFile(dir.at("at-bound.obj"), 1024).bytes, 1024u);
}

TEST(FileCheck, AFileThatCannotBeOpenedIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    support::TempDir dir("common-check");
    const std::string path = dir.sized("locked.obj", 8);
    // Looking at a file's size needs no permission on the file itself, so stat succeeds and it is
    // the open that fails.
    fs::permissions(path, fs::perms::none);
    const auto check = checkFile(path, 1024);
    EXPECT_EQ(check.state, FileState::Refused);
    EXPECT_EQ(check.why, path + " cannot be opened: Permission denied");
}
