#include <gtest/gtest.h>

#include <string>

#include "Colours.h"
#include "Settings.h"

namespace {

std::string show(const colours::Colour& c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " + std::to_string(c.a);
}

}  // namespace

TEST(Colours, TheSceneIsDrawnInTheDesignsColours) {
    using namespace colours;
    const struct {
        const char* what;
        Colour colour, expected;
    } cases[] = {
        {"ground", kGround, {0, 0.5f, 0.1f, 1}},
        {"floor, textured", floor(true), {1, 1, 1, 1}},
        {"floor, plain", floor(false), {0, 0.8f, 0.8f, 1}},
        {"sky, textured", sky(true), {1, 1, 1, 1}},
        {"sky, plain", sky(false), {0.8f, 0.8f, 0, 1}},
        {"runner, textured", runner(true), {1, 1, 1, 1}},
        {"runner, plain", runner(false), {0.8f, 0, 0.8f, 1}},
        {"block", kWhite, {1, 1, 1, 1}},
        {"spike", kSpike, {0.2f, 0.2f, 0.7f, 1}},
        {"triple +z", kTripleFaces[0], {1, 1, 1, 1}},
        {"triple -z", kTripleFaces[1], {1, 1, 0, 1}},
        {"triple +x", kTripleFaces[2], {0, 1, 0, 1}},
        {"triple -x", kTripleFaces[3], {1, 0, 0, 1}},
        {"triple top", kTripleFaces[4], {0, 1, 1, 1}},
        {"triple bottom", kTripleFaces[5], {0, 0, 1, 1}},
        {"progress bar", kBar, {1, 0.9f, 1, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(show(c.colour), show(c.expected)) << c.what;
}

TEST(Colours, EachLightColourAndTheKeysRound) {
    const struct {
        LightColour colour, next;
        colours::Colour diffuse;
    } cases[] = {
        {LightColour::White, LightColour::Red, {1, 1, 1, 1}},
        {LightColour::Red, LightColour::Green, {1, 0, 0, 1}},
        {LightColour::Green, LightColour::Blue, {0, 1, 0, 1}},
        {LightColour::Blue, LightColour::White, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        const float* d = lightDiffuse(c.colour);
        EXPECT_EQ(show({d[0], d[1], d[2], d[3]}), show(c.diffuse)) << int(c.colour);
        EXPECT_EQ(nextLightColour(c.colour), c.next) << int(c.colour);
    }
}
