#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "FileReport.h"
#include "ObjModel.h"
#include "TempDir.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

// Only a regular file within its bound is read; anything else is named once, and a pipe is
// never opened (opening one would wait for a writer for ever).
TEST(FileReport, OnlyARegularFileWithinItsBoundIsReadAndEachOtherIsNamedOnce) {
    const support::TempDir tmp("brenmoor-files");
    ASSERT_FALSE(tmp.path().empty());
    const std::string dir = tmp.path() + "/";
    tmp.write("small", "0123456789");
    tmp.sized("sparse", std::uintmax_t(4) << 30);  // 4 GiB of holes, no disk used
    fs::create_directory(dir + "folder");
    ASSERT_EQ(mkfifo((dir + "pipe").c_str(), 0644), 0);

    struct {
        std::string path;
        std::uintmax_t limit;
        bool readable;
        std::string reported;
    } cases[] = {
        {dir + "small", 10, true, ""},
        {dir + "small", 9, false, "brenmoor: " + dir + "small is 10 bytes, more than 9\n"},
        {dir + "small", 9, false, ""},  // said once
        {dir + "sparse", kMaxModelFileBytes, false,
         "brenmoor: " + dir + "sparse is 4294967296 bytes, more than 8388608\n"},
        {dir + "folder", kMaxModelFileBytes, false, "brenmoor: " + dir + "folder is a directory, not a file\n"},
        {dir + "pipe", kMaxImageFileBytes, false, "brenmoor: " + dir + "pipe is not a regular file\n"},
        {dir + "absent", kMaxImageFileBytes, false, "brenmoor: " + dir + "absent does not exist\n"},
        {"/dev/zero", kMaxImageFileBytes, false, "brenmoor: /dev/zero is not a regular file\n"},
    };
    for (const auto& k : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(readableFile(k.path, k.limit), k.readable) << k.path << " " << k.limit;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), k.reported) << k.path << " " << k.limit;
    }
}

// A model read whole that cannot draw as its file means is named, once, with the reason.
TEST(FileReport, AModelThatCannotDrawAsItMeansIsNamed) {
    const support::TempDir tmp("brenmoor-models");
    ASSERT_FALSE(tmp.path().empty());
    const std::string dir = tmp.path() + "/";
    tmp.write("one.mtl", "newmtl one\nKa 1 1 1\n");
    tmp.write("none.mtl", "# nothing\n");
    const std::string square = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";
    struct {
        std::string name, obj, reported;
        bool read;
    } cases[] = {
        {"good.obj", "mtllib one.mtl\n" + square + "usemtl one\nf 1 2 3 4\n", "", true},
        {"empty.obj", "", "empty.obj holds no face that can be drawn", true},
        {"vertices.obj", square, "vertices.obj holds no face that can be drawn", true},
        {"faraway.obj", square + "f 1 2 3\nf 1 2 9\n",
         "faraway.obj: 1 of its 2 faces name a corner it does not hold; they are left out", true},
        {"unknown.obj", "mtllib one.mtl\n" + square + "usemtl two\nf 1 2 3\n",
         "unknown.obj uses the material two, which " + dir + "one.mtl does not hold", true},
        {"nomaterial.obj", "mtllib none.mtl\n" + square + "f 1 2 3\n", "none.mtl holds no material", true},
        {"nolibrary.obj", "mtllib absent.mtl\n" + square + "f 1 2 3\n", "absent.mtl does not exist", false},
    };
    for (const auto& k : cases) {
        ObjModel model;
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_EQ(readObjModel(tmp.write(k.name, k.obj), noTextures(), model, dir), k.read) << k.name;
        testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        if (k.reported.empty()) {
            EXPECT_EQ(err, "") << k.name;
        } else {
            EXPECT_EQ(err.rfind("brenmoor: " + dir, 0), 0u) << err;
            EXPECT_NE(err.find(k.reported + "\n"), std::string::npos) << k.name << ": " << err;
            EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        }
    }
}
