#include <gtest/gtest.h>

#include "Light.h"

TEST(Light, ColourTakesTheChosenChannelAtFullStrength) {
    struct Case {
        LightColor colour;
        std::array<float, 4> rgba;
    } cases[] = {{LightColor::White, {1, 1, 1, 1}},
                 {LightColor::Red, {1, 0, 0, 1}},
                 {LightColor::Green, {0, 1, 0, 1}},
                 {LightColor::Blue, {0, 0, 1, 1}}};
    for (const Case& c : cases) {
        Light light;
        light.updateColour(c.colour, 1);
        EXPECT_EQ(light.ambient, c.rgba) << optionIndex(c.colour) << ": the ambient's 0.4 is lifted to its alpha's 1";
        EXPECT_EQ(light.diffuse, c.rgba) << optionIndex(c.colour);
        EXPECT_EQ(light.specular, c.rgba) << optionIndex(c.colour);
    }
    Light other;
    other.updateColour(static_cast<LightColor>(7), 1);  // a value no setting can take
    EXPECT_EQ(other.ambient, (std::array<float, 4>{0.4f, 0.4f, 0.4f, 1})) << "an unknown colour changes nothing";
}

TEST(Light, FacesAndFollowsThePlayer) {
    Light light;
    light.updateColour(LightColor::White, -1);
    EXPECT_EQ(light.spotDirection, (std::array<float, 3>{-1, 0, -0.5f}));
    light.updatePosition({20, 0, -2});
    EXPECT_EQ(light.position, (std::array<float, 4>{17, 0, 10, 1}));
}

TEST(Light, StartsWhiteBehindTheStartAndShinesForwardAndUp) {
    const Light light;
    EXPECT_EQ(light.ambient, (std::array<float, 4>{0.4f, 0.4f, 0.4f, 1}));
    EXPECT_EQ(light.diffuse, (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(light.specular, (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(light.position, (std::array<float, 4>{-2, 0, 10, 1})) << "positional";
    EXPECT_EQ(light.spotDirection, (std::array<float, 3>{1, 0, -0.5f}));
    EXPECT_EQ(kSpot.cutoff, 90.0f);
    EXPECT_EQ(kSpot.exponent, 1.0f);
    EXPECT_EQ(kSpot.constantAttenuation, 1.0f);
    EXPECT_EQ(kSpot.linearAttenuation, 0.0f);
    EXPECT_EQ(kSpot.quadraticAttenuation, 0.001f);
}
