/*
 * Runs the refusals against real files in a temporary directory: one too large, one fine, one pipe
 * and one that does not exist.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FileRefusals.h"

namespace fs = std::filesystem;

TEST(FileRefusals, EachFileThatMayNotBeOpenedIsToldOnce) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path dir = fs::path(testing::TempDir()) / ("eskarn-refusals-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string big = (dir / "big.mp3").string(), fine = (dir / "fine.mp3").string();
    const std::string pipe = (dir / "pipe.mp3").string(), none = (dir / "none.mp3").string();
    // 11 bytes against a bound of 10 is the smallest excess that must be refused.
    std::ofstream(big) << std::string(11, 'v');
    std::ofstream(fine) << "abc";
    // Opening a pipe for reading normally blocks until a writer comes, so a check that opened it
    // would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    FileRefusals refusals;
    std::ostringstream out;
    // Three rounds give the same verdicts, yet the output below holds one line per refused file,
    // in the order of first asking.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(refusals.mayOpen(big, 10, out));
        EXPECT_TRUE(refusals.mayOpen(fine, 10, out));
        EXPECT_FALSE(refusals.mayOpen(pipe, 10, out)) << "a pipe is never opened";
        EXPECT_FALSE(refusals.mayOpen(none, 10, out));
    }
    EXPECT_EQ(out.str(),
              big + " is 11 bytes, more than 10\n" + pipe + " is not a regular file\n" + none + " does not exist\n");
    fs::remove_all(dir);
}
