#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "Files.h"
#include "TestSupport.h"

// Whatever keeps a file from being read, its absence included, is said in one line that names
// it, at once and without reading it; a readable file is passed in silence.
TEST(Files, WhatKeepsAFileFromBeingReadIsSaidInOneLine) {
    TempDir dir;
    std::vector<BadPath> paths = badPaths(dir, "level_1.xml");
    paths.push_back({"missing", dir / "none.xml", "does not exist"});
    for (const BadPath& bad : paths) {
        const long before = peakKiB();
        const auto start = std::chrono::steady_clock::now();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(checkFileAndSayWhy(bad.path, kMaxLevelFileBytes).readable()) << bad.what;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.rfind(bad.path + " ", 0), 0u) << bad.what << ": " << err;
        EXPECT_NE(err.find(bad.said), std::string::npos) << bad.what << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << bad.what << ": " << err;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << bad.what;
        EXPECT_LT(peakKiB() - before, 64 * 1024) << bad.what << ": nothing is read";
    }
    TempFile good("level_1.xml", "<Level/>");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(checkFileAndSayWhy(good.path(), kMaxLevelFileBytes).readable());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
