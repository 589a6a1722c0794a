#include <gtest/gtest.h>

#include "Cube.h"
#include "Ground.h"
#include "TestSupport.h"

// Every middle piece follows the one before it, and the end piece the last of them.
TEST(Ground, PiecesFollowOneAnother) {
    for (int length : {-40, 0, 64, 65, 500, kMaxGroundLength}) {
        const GroundLayout g = groundLayout(length);
        ASSERT_EQ(g.sectionX.size(), static_cast<size_t>(g.sections)) << length;
        for (int i = 0; i < g.sections; ++i) EXPECT_EQ(g.sectionX[i], kFirstSectionX + i * kSectionLength) << length;
        EXPECT_EQ(g.endPieceX, kEndPieceBaseX + g.sections * kSectionLength) << length;
        EXPECT_EQ(g.endX, endXOf(g.endPieceX)) << length;
        EXPECT_GE(g.endPieceX, length) << "the track reaches every object";
    }
}

TEST(Ground, BuildsItsPiecesAndIsTheFloor) {
    CountingLoader loader;
    Cube player({kForwardSpeed, 0, 0}, {0, 0, 0}, loader);
    Ground ground({0, 0, 0}, player, 122, loader);
    const GroundLayout layout = groundLayout(122);
    ASSERT_EQ(layout.sections, 2);
    EXPECT_EQ(loader.built[ObjectKind::LevelSection], 2);
    EXPECT_EQ(loader.built[ObjectKind::LevelEndSection], 2);
    ASSERT_EQ(ground.endPieces().size(), 2u);
    EXPECT_EQ(ground.endPieces()[0]->kind, LevelEndSection::Kind::Start);
    EXPECT_EQ(ground.endPieces()[0]->position.x, 0.0f);
    EXPECT_EQ(ground.endPieces()[1]->kind, LevelEndSection::Kind::End);
    EXPECT_EQ(ground.endPieces()[1]->position.x, static_cast<float>(layout.endPieceX));

    player.floorZ = -3;
    ground.update({});
    EXPECT_EQ(player.floorZ, 0.0f);

    RecordingPainter painter;
    ground.draw(painter);
    const auto at = [](int x) { return std::to_string(x); };
    EXPECT_EQ(painter.calls,
              (std::vector<std::string>{"start 0", "end " + at(layout.endPieceX), "section " + at(layout.sectionX[0]),
                                        "section " + at(layout.sectionX[1])}));
}
