#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Assets.h"
#include "FileCheck.h"
#include "PlayTree.h"

namespace fs = std::filesystem;

// The generator writes every file the game opens, at the path the game opens it by.
TEST(Assets, EveryPathIsAFileOfThePlayTree) {
    std::set<std::string> seen;
    for (const char* path : assets::kAll) {
        ASSERT_NE(path, nullptr);
        EXPECT_TRUE(seen.insert(path).second) << path << " listed twice";
        const fs::path file = support::inRunDir(path);
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_GT(fs::is_regular_file(file) ? fs::file_size(file) : 0, 0u) << file;
        EXPECT_EQ(fs::weakly_canonical(file).string().rfind(fs::weakly_canonical(support::playTree()).string(), 0), 0u)
            << file << " lies outside the play tree";
    }
}

// The bounds leave every file the game comes with readable, material files included.
TEST(Assets, BoundsFitTheFilesOfTheirKind) {
    auto boundOf = [](const fs::path& p) {
        const std::string ext = p.extension().string();
        if (ext == ".obj" || ext == ".mtl") return assets::kModelBytes;
        if (ext == ".ogg") return assets::kMusicBytes;
        return assets::kImageBytes;
    };
    size_t checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(support::inPlayTree("assets"))) {
        if (!entry.is_regular_file()) continue;
        const hexabound::FileCheck check = hexabound::checkFile(entry.path().string(), boundOf(entry.path()));
        EXPECT_TRUE(check.readable()) << check.why;
        EXPECT_LT(entry.file_size() * 8, boundOf(entry.path())) << entry.path() << " is close to its bound";
        ++checked;
    }
    EXPECT_GE(checked, assets::kAll.size());
}
