#include <gtest/gtest.h>

#include <filesystem>

#include "Assets.h"
#include "PlayTree.h"

// The generator writes every file the game opens, at the path the game opens it by.
TEST(Assets, EveryPathExistsInThePlayTree) {
    const auto paths = assets::allPaths();
    EXPECT_EQ(paths.size(), 12u);  // two fonts, the level, five models, four textures
    for (const std::string& p : paths) EXPECT_TRUE(std::filesystem::is_regular_file(support::inRunDir(p))) << p;
}
