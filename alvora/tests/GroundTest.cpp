#include <gtest/gtest.h>

#include "Cube.h"
#include "Ground.h"
#include "TestSupport.h"

TEST(Ground, LayoutFromTheLevelLength) {
    struct Case {
        int length, sections;
        std::vector<int> sectionX;
        int endPiece;
        float endX;
    } cases[] = {
        {0, 0, {}, 64, 63},
        {64, 0, {}, 64, 63},
        {65, 1, {32}, 121, 120},
        {121, 1, {32}, 121, 120},
        {122, 2, {32, 89}, 178, 177},
        {-40, 0, {}, 64, 63},
        {500, 8, {32, 89, 146, 203, 260, 317, 374, 431}, 520, 519},
    };
    for (const Case& c : cases) {
        const GroundLayout g = groundLayout(c.length);
        EXPECT_EQ(g.sections, c.sections) << c.length;
        EXPECT_EQ(g.sectionX, c.sectionX) << c.length;
        EXPECT_EQ(g.endPieceX, c.endPiece) << c.length;
        EXPECT_EQ(g.endX, c.endX) << c.length;
    }
}

TEST(Ground, BuildsItsPiecesAndIsTheFloor) {
    CountingLoader loader;
    Cube player({4, 0, 0}, {0, 0, 0}, loader);
    Ground ground({0, 0, 0}, player, 122, loader);
    EXPECT_EQ(loader.built[ObjectKind::LevelSection], 2);
    EXPECT_EQ(loader.built[ObjectKind::LevelEndSection], 2);
    ASSERT_EQ(ground.endPieces().size(), 2u);
    EXPECT_EQ(ground.endPieces()[0]->kind, LevelEndSection::Kind::Start);
    EXPECT_EQ(ground.endPieces()[0]->position.x, 0.0f);
    EXPECT_EQ(ground.endPieces()[1]->kind, LevelEndSection::Kind::End);
    EXPECT_EQ(ground.endPieces()[1]->position.x, 178.0f);

    player.floorZ = -3;
    ground.update({});
    EXPECT_EQ(player.floorZ, 0.0f);

    RecordingPainter painter;
    ground.draw(painter);
    EXPECT_EQ(painter.calls, (std::vector<std::string>{"start 0", "end 178", "section 32", "section 89"}));
}
