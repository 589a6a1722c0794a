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

// The files each kind of scene object reads, and the paths of the fonts and the level.
TEST(Assets, EveryObjectReadsItsOwnModelAndTexture) {
    struct Case {
        ObjectKind kind;
        const char *model, *texture;
    } cases[] = {
        {ObjectKind::Cube, "assets/objects/cube.obj", "assets/textures/cube.jpg"},
        {ObjectKind::LevelSection, "assets/objects/ground-section.obj", "assets/textures/ground.jpg"},
        {ObjectKind::LevelEndSection, "assets/objects/ground-end.obj", "assets/textures/ground.jpg"},
        {ObjectKind::Obstacle, "assets/objects/cono.obj", "assets/textures/cono.jpg"},
        {ObjectKind::Platform, "assets/objects/platform.obj", "assets/textures/platform.jpg"},
    };
    ASSERT_EQ(std::size(cases), std::size(assets::kAllObjectKinds));
    for (const Case& c : cases) {
        EXPECT_EQ(assets::modelPath(c.kind), c.model);
        EXPECT_EQ(assets::texturePath(c.kind), c.texture);
    }
    EXPECT_EQ(assets::kFontDir + assets::kTextFont, "assets/fonts/PUSAB___.ttf");
    EXPECT_EQ(assets::kFontDir + assets::kTitleFont, "assets/fonts/OXYGENE1.ttf");
    EXPECT_EQ(assets::kLevelPath, "assets/levels/level_1.xml");
}
