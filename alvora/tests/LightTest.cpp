#include <gtest/gtest.h>

#include "Light.h"

TEST(Light, ColourTakesTheChosenChannelAtFullStrength) {
    struct Case {
        int colour;
        std::array<float, 4> rgba;
    } cases[] = {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 1}}, {2, {0, 1, 0, 1}}, {3, {0, 0, 1, 1}}};
    for (const Case& c : cases) {
        Light light;
        light.updateColour(c.colour, 1);
        EXPECT_EQ(light.ambient, c.rgba) << c.colour << ": the ambient's 0.4 is lifted to its alpha's 1";
        EXPECT_EQ(light.diffuse, c.rgba) << c.colour;
        EXPECT_EQ(light.specular, c.rgba) << c.colour;
    }
    Light other;
    other.updateColour(7, 1);
    EXPECT_EQ(other.ambient, (std::array<float, 4>{0.4f, 0.4f, 0.4f, 1})) << "an unknown colour changes nothing";
}

TEST(Light, FacesAndFollowsThePlayer) {
    Light light;
    light.updateColour(0, -1);
    EXPECT_EQ(light.spotDirection, (std::array<float, 3>{-1, 0, -0.5f}));
    light.updatePosition({20, 0, -2});
    EXPECT_EQ(light.position, (std::array<float, 4>{17, 0, 10, 1}));
}
