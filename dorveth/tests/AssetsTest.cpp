#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Assets.h"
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
