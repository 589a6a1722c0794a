#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Assets.h"

TEST(Assets, EveryPathTheGameOpensIsInThePlayTree) {
    for (const char* path : assets::kAll) {
        const std::filesystem::path file = std::filesystem::path(RUN_DIR) / path;
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
        EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
    }
}
