#include <gtest/gtest.h>

#include <cmath>

#include "Lights.h"

TEST(Lights, EachModePlacesBothLights) {
    GameState s;
    s.levelLength = 151.14f;
    s.worldScroll = -10;
    s.heightShift = -1;

    LightSetup l = setupLights(s);
    EXPECT_FLOAT_EQ(l.position0[0], 141.14f);
    EXPECT_FLOAT_EQ(l.position0[1], 3);
    EXPECT_FLOAT_EQ(l.position0[2], -4);
    EXPECT_FLOAT_EQ(l.position1[0], -10);
    EXPECT_FLOAT_EQ(l.position1[2], 4);
    EXPECT_FLOAT_EQ(l.ambient[0], 0.1f);
    EXPECT_EQ(l.position0[3], 1) << "positional";
    EXPECT_FLOAT_EQ(l.specular[0], 0.5f);

    s.settings.lightMode = LightMode::Player;
    l = setupLights(s);
    EXPECT_FLOAT_EQ(l.position0[0], -0.5f);
    EXPECT_FLOAT_EQ(l.position0[1], (-1 + 0.5f) * 0.8f);
    EXPECT_FLOAT_EQ(l.position0[2], 0.5f);
    EXPECT_FLOAT_EQ(l.position1[2], -0.5f);
    EXPECT_FLOAT_EQ(l.ambient[0], 0.04f);
    EXPECT_FLOAT_EQ(l.diffuse[1], 1);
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
