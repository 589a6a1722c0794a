// Every file the game opens is in the generated play tree, and the models read whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Assets.h"
#include "ObjModel.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The game's paths are relative to the directory it runs from.
fs::path inRunDir(const std::string& path) { return fs::path(RUN_DIR) / path; }

}  // namespace

TEST(Assets, EveryNamedFileExistsInThePlayTree) {
    using namespace assets;
    std::vector<const char*> files = {
        kTreeModel,      kRockModel,       kRunnerTexture,        kStoneTexture,
        kSpikeTexture,   kGrassTexture,    kGoalTexture,          kDirtTexture,
        kLogo,           kPlayButton,      kSettingsButton,       kQuitButton,
        kPlayButtonActive, kSettingsButtonActive, kQuitButtonActive, kSettingsTitle,
        kValueOne,       kValueTwo,        kValueThree,           kValueOn,
        kValueOff,
    };
    for (const char* label : kSettingsLabels) files.push_back(label);
    for (const char* label : kSettingsLabelsActive) files.push_back(label);
    for (const char* f : files) EXPECT_TRUE(fs::is_regular_file(inRunDir(f))) << f << " under " << RUN_DIR;
    EXPECT_TRUE(fs::is_directory(inRunDir(kObjectsDir))) << kObjectsDir;
}

TEST(Assets, TheModelsReadWithTheirMaterialsAndImages) {
    for (const char* m : {assets::kTreeModel, assets::kRockModel}) {
        RecordingLoader rec;
        ObjModel model;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(readObjModel(inRunDir(m).string(), rec.loader(), model, inRunDir(assets::kObjectsDir).string()))
            << m;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << m;
        EXPECT_FALSE(model.materials.empty()) << m;
        EXPECT_FALSE(compileModel(model).empty()) << m;
        EXPECT_FALSE(rec.paths.empty()) << m << " names no image";
        for (const std::string& image : rec.paths) EXPECT_TRUE(fs::is_regular_file(image)) << image;
    }
}
