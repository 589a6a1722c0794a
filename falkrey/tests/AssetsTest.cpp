#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Assets.h"
#include "FileCheck.h"
#include "PlayTree.h"

TEST(Assets, EveryPathTheGameOpensIsInThePlayTree) {
    for (const char* path : assets::kAll) {
        const std::filesystem::path file = support::inRunDir(path);
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
        EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
    }
}

TEST(Assets, TheGeneratedFilesAreWithinTheBoundsTheGameReadsThemBy) {
    using namespace assets;
    for (const std::string path : kAll) {
        const std::uintmax_t bound = path == kObstacleFile ? kMaxObstacleFileBytes
                                     : path == kModelFile  ? kMaxModelBytes
                                     : path == kMusicFile  ? kMaxMusicBytes
                                                           : kMaxPictureBytes;
        const hexabound::FileCheck check = hexabound::checkFile(support::inRunDir(path), bound);
        EXPECT_TRUE(check.readable()) << check.why;
    }
}
