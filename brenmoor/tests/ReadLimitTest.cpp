#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ReadLimit.h"
#include "TempDir.h"

namespace fs = std::filesystem;

TEST(ReadLimit, OnlyARegularFileOverTheLimitIsRefusedAndNamedWithItsSize) {
    const support::TempDir tmp("brenmoor-limit");
    ASSERT_FALSE(tmp.path().empty());
    const std::string dir = tmp.path() + "/";
    tmp.write("small", "0123456789");
    tmp.sized("sparse", std::uintmax_t(4) << 30);  // 4 GiB of holes, no disk used
    fs::create_directory(dir + "folder");

    struct {
        std::string path;
        std::uintmax_t limit;
        bool within;
        std::string reported;
    } cases[] = {
        {dir + "small", 10, true, ""},
        {dir + "small", 9, false, "brenmoor: " + dir + "small: the file is 10 bytes, more than 9; not read\n"},
        {dir + "sparse", kMaxModelFileBytes, false,
         "brenmoor: " + dir + "sparse: the file is 4294967296 bytes, more than 8388608; not read\n"},
        {dir + "sparse", kMaxImageFileBytes, false,
         "brenmoor: " + dir + "sparse: the file is 4294967296 bytes, more than 16777216; not read\n"},
        {dir + "folder", 0, true, ""},  // its reader reports it as no file
        {dir + "absent", 0, true, ""},  // its reader reports it as missing
        {"/dev/zero", 0, true, ""},
    };
    for (const auto& k : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(withinReadLimit(k.path, k.limit), k.within) << k.path << " " << k.limit;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), k.reported) << k.path << " " << k.limit;
    }
}
