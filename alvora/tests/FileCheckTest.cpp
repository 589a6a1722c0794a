#include <gtest/gtest.h>

#include <chrono>

#include "FileCheck.h"
#include "TestSupport.h"

TEST(FileCheck, RefusesWhatIsNoFileOrTooLargeWithOneLineSayingWhy) {
    TempDir dir;
    for (const BadPath& bad : badPaths(dir, "level_1.xml")) {
        const long before = peakKiB();
        const auto start = std::chrono::steady_clock::now();
        testing::internal::CaptureStderr();
        EXPECT_EQ(checkFile(bad.path, kMaxLevelFileBytes, "level file"), FileCheck::Refused) << bad.what;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.rfind(bad.path + ": ", 0), 0u) << bad.what << ": " << err;
        EXPECT_NE(err.find(bad.said), std::string::npos) << bad.what << ": " << err;
        EXPECT_NE(err.find("level file"), std::string::npos) << bad.what << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << bad.what << ": " << err;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << bad.what;
        EXPECT_LT(peakKiB() - before, 64 * 1024) << bad.what << ": nothing is read";
    }
}

TEST(FileCheck, AFileUpToItsBoundIsReadableAndNothingThereIsMissingSilently) {
    TempDir dir;
    struct Case {
        std::uintmax_t size, bound;
        FileCheck result;
    } cases[] = {{0, 4, FileCheck::Readable}, {4, 4, FileCheck::Readable}, {5, 4, FileCheck::Refused}};
    for (const Case& c : cases) {
        const std::string path = dir / "model.obj";
        std::ofstream(path, std::ios::trunc) << std::string(c.size, 'v');
        testing::internal::CaptureStderr();
        EXPECT_EQ(checkFile(path, c.bound, "model"), c.result) << c.size << " of " << c.bound;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.empty(), c.result == FileCheck::Readable) << err;
        if (c.result == FileCheck::Refused) {
            EXPECT_EQ(err, path + ": 5 bytes, more than the 4 a model may have; not read\n");
        }
    }
    for (const std::string& missing : {dir / "none.obj", dir / "model.obj/below"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(checkFile(missing, 4, "model"), FileCheck::Missing) << missing;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << missing;
    }
}
