#include <gtest/gtest.h>

#include <cmath>

#include "Lights.h"

TEST(Lights, EachModesWholeRow) {
    const float x = -10, y = -1, length = 151.14f;
    const float cycled[4] = {(std::cos(x) + 1) / 2, (std::sin(x) + 1) / 2, (std::cos(x) + 1) / 2, 1};
    const struct {
        LightMode mode;
        float position0[4], position1[4], colour[4], ambient;
    } rows[] = {
        {LightMode::LevelEnds, {length + x, y + 4, -4, 1}, {x, y + 4, 4, 1}, {1, 1, 1, 1}, 0.1f},
        {LightMode::Player,
         {-0.5f, (y + 0.5f) * 0.8f, 0.5f, 1},
         {-0.5f, (y + 0.5f) * 0.8f, -0.5f, 1},
         {1, 1, 1, 1},
         0.04f},
        {LightMode::Cycling,
         {std::cos(x), std::sin(y), std::sin(x), 1},
         {std::cos(x), std::sin(y), -std::sin(x), 1},
         {cycled[0], cycled[1], cycled[2], cycled[3]},
         kCyclingAmbient},
    };
    for (const auto& r : rows) {
        GameState s;
        s.levelLength = length;
        s.worldScroll = x;
        s.heightShift = y;
        s.settings.lightMode = r.mode;
        const LightSetup l = setupLights(s);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "mode " << int(r.mode) << ", component " << i);
            EXPECT_FLOAT_EQ(l.position0[i], r.position0[i]);
            EXPECT_FLOAT_EQ(l.position1[i], r.position1[i]);
            EXPECT_FLOAT_EQ(l.diffuse[i], r.colour[i]);
            EXPECT_FLOAT_EQ(s.lightColour[i], r.colour[i]) << "the light colour of the next frame";
            EXPECT_FLOAT_EQ(l.ambient[i], i == 3 ? 1 : r.ambient);
            EXPECT_FLOAT_EQ(l.specular[i], i == 3 ? 1 : 0.5f);
        }
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(l.currentColour[i], 1) << "as the previous frame left it";
    }
}

TEST(Lights, CyclingModeColoursByTheScroll) {
    GameState s;
    s.settings.lightMode = LightMode::Cycling;
    s.worldScroll = -2;
    s.heightShift = -0.5f;
    LightSetup l = setupLights(s);
    EXPECT_FLOAT_EQ(l.currentColour[0], 1) << "the colour the previous frame left";
    EXPECT_FLOAT_EQ(l.position0[0], std::cos(-2.0f));
    EXPECT_FLOAT_EQ(l.position0[1], std::sin(-0.5f));
    EXPECT_FLOAT_EQ(l.position1[2], -std::sin(-2.0f));
    EXPECT_FLOAT_EQ(l.diffuse[0], (std::cos(-2.0f) + 1) / 2);
    EXPECT_FLOAT_EQ(l.diffuse[1], (std::sin(-2.0f) + 1) / 2);
    EXPECT_FLOAT_EQ(l.diffuse[2], l.diffuse[0]);
    EXPECT_FLOAT_EQ(l.ambient[0], kCyclingAmbient);
    EXPECT_FLOAT_EQ(s.lightColour[1], l.diffuse[1]);

    l = setupLights(s);
    EXPECT_FLOAT_EQ(l.currentColour[1], (std::sin(-2.0f) + 1) / 2);
    s.settings.lightMode = LightMode::LevelEnds;
    setupLights(s);
    EXPECT_FLOAT_EQ(s.lightColour[0], 1) << "back to white";
}
