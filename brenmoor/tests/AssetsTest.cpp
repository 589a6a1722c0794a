// Every file the game opens is in the generated play tree, and the models read whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Assets.h"
#include "ObjModel.h"
#include "PlayTree.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

using support::inRunDir;

TEST(Assets, EveryNamedFileExistsInThePlayTree) {
    for (const char* f : assets::kAllFiles)
        EXPECT_TRUE(fs::is_regular_file(inRunDir(f))) << f << " under " << support::runDir();
    EXPECT_TRUE(fs::is_directory(inRunDir(assets::kObjectsDir))) << assets::kObjectsDir;
}

// The list holds every path once, the settings rows' labels among them.
TEST(Assets, TheListNamesEachFileOnce) {
    std::set<std::string> seen;
    for (const char* f : assets::kAllFiles) EXPECT_TRUE(seen.insert(f).second) << f << " listed twice";
    for (const char* label : assets::kSettingsLabels) EXPECT_EQ(seen.count(label), 1u) << label;
    for (const char* label : assets::kSettingsLabelsActive) EXPECT_EQ(seen.count(label), 1u) << label;
    EXPECT_EQ(seen.size(), std::size(assets::kAllFiles));
}

TEST(Assets, TheModelsReadWithTheirMaterialsAndImages) {
    for (const char* m : {assets::kTreeModel, assets::kRockModel}) {
        RecordingLoader rec;
        ObjModel model;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(readObjModel(inRunDir(m), rec.loader(), model, inRunDir(assets::kObjectsDir))) << m;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << m;
        EXPECT_FALSE(model.materials.empty()) << m;
        EXPECT_FALSE(compileModel(model).empty()) << m;
        EXPECT_FALSE(rec.paths.empty()) << m << " names no image";
        for (const std::string& image : rec.paths) EXPECT_TRUE(fs::is_regular_file(image)) << image;
    }
}
