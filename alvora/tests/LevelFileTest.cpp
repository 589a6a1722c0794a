#include <gtest/gtest.h>

#include <climits>

#include "LevelFile.h"
#include "TestSupport.h"

namespace {

std::optional<LevelFile> parse(const std::string& xml) { return parseLevelFile(xml.data(), xml.size(), "test"); }

}  // namespace

TEST(LevelFile, AttributesReadAsIntegers) {
    struct Case {
        const char* attributes;
        int x, y;
    } cases[] = {
        {"x=\"12\" y=\"3\"", 12, 3},
        {"x=\"12abc\" y=\"1.9\"", 12, 1},
        {"x=\"0x10\"", 16, 0},
        {"x=\"99999999999\" y=\"-99999999999\"", INT_MAX, INT_MIN},
        {"x=\"  -7\" y=\"+2\"", -7, 2},
        {"y=\"4\"", 0, 4},
        {"x=\"abc\"", 0, 0},
    };
    for (const Case& c : cases) {
        const auto level = parse(std::string("<Level><Obstacles><Obstacle ") + c.attributes +
                                 "/></Obstacles><Platforms><Platform " + c.attributes + "/></Platforms></Level>");
        ASSERT_TRUE(level) << c.attributes;
        ASSERT_EQ(level->obstacles.size(), 1u);
        ASSERT_EQ(level->platforms.size(), 1u);
        EXPECT_EQ(level->obstacles[0].x, c.x) << c.attributes;
        EXPECT_EQ(level->obstacles[0].y, c.y) << c.attributes;
        EXPECT_EQ(level->platforms[0].x, c.x) << c.attributes;
    }
}

TEST(LevelFile, MissingElementsGiveNoObjects) {
    struct Case {
        const char* xml;
        size_t obstacles, platforms;
    } cases[] = {
        {"<Level><Obstacles><Obstacle x='1'/><Obstacle x='2'/><Other/></Obstacles></Level>", 2, 0},
        {"<Level><Platforms><Platform x='1'/></Platforms></Level>", 0, 1},
        {"<Level/>", 0, 0},
        {"<Stage><Obstacles><Obstacle x='1'/></Obstacles></Stage>", 0, 0},
        // Only the first list of each kind counts.
        {"<Level><Obstacles><Obstacle/></Obstacles><Obstacles><Obstacle/><Obstacle/></Obstacles></Level>", 1, 0},
    };
    for (const Case& c : cases) {
        const auto level = parse(c.xml);
        ASSERT_TRUE(level) << c.xml;
        EXPECT_EQ(level->obstacles.size(), c.obstacles) << c.xml;
        EXPECT_EQ(level->platforms.size(), c.platforms) << c.xml;
    }
}

TEST(LevelFile, NotWellFormedOrMissingGivesNothing) {
    for (const char* xml : {"<Level><Obstacles>", "", "not xml at all <", "<Level></Levl>"})
        EXPECT_FALSE(parse(xml)) << xml;
    EXPECT_FALSE(readLevelFile("/nonexistent/level_1.xml"));
    TempFile file("level.xml", "<Level><Obstacles><Obstacle x='5' y='1'/></Obstacles></Level>");
    const auto level = readLevelFile(file.path());
    ASSERT_TRUE(level);
    EXPECT_EQ(level->obstacles.size(), 1u);
}

TEST(LevelFile, ElementsBeyondTheLimitAreSkipped) {
    std::string xml = "<Level><Obstacles>";
    for (size_t i = 0; i < kMaxLevelElements + 5; ++i) xml += "<Obstacle/>";
    xml += "</Obstacles></Level>";
    testing::internal::CaptureStderr();
    const auto level = parse(xml);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->obstacles.size(), kMaxLevelElements);
    EXPECT_NE(err.find("Obstacle"), std::string::npos) << err;
}
