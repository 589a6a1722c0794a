/*
 * Pins down the models placed in each level and the colours of a spike's cone, by comparing them
 * with tables written out by hand. Floats are compared exactly, so the tables must use the same
 * single precision values as the code under test.
 */
#include <gtest/gtest.h>

#include "ConeColours.h"
#include "Decorations.h"

// Order matters as well as content, since entries are compared by index. The levels differ in the
// second door's x, which is the level's length, and in the name model, whose red and blue tones
// are swapped in level 2.
TEST(Decorations, EachLevelsModelsWhole) {
    const struct {
        int level;
        float length;
        Decoration want[4];
    } levels[] = {{1,
                   151.14f,
                   {{kModelDoor, 0.9f, 0, {0.275f, 0.51f, 0.706f}},
                    {kModelDoor, 151.14f, 0, {0.196f, 0.701f, 0.078f}},
                    {kModelSignature, 1, -5, {0.275f, 0.51f, 0.706f}},
                    {kModelLevel1Name, 13, -5, {0.275f, 0.51f, 0.706f}}}},
                  {2,
                   32.78f,
                   {{kModelDoor, 0.9f, 0, {0.275f, 0.51f, 0.706f}},
                    {kModelDoor, 32.78f, 0, {0.196f, 0.701f, 0.078f}},
                    {kModelSignature, 1, -5, {0.275f, 0.51f, 0.706f}},
                    {kModelLevel2Name, 13, -5, {0.706f, 0.51f, 0.275f}}}}};
    for (const auto& l : levels) {
        const std::vector<Decoration> got = decorations(l.level, l.length);
        // A different count must stop the test, because the loop below would otherwise index past
        // the end of the expected entries.
        ASSERT_EQ(got.size(), std::size(l.want));
        for (size_t i = 0; i < got.size(); ++i) {
            // Adds the level and the model's index to each failure message inside the loop.
            SCOPED_TRACE(testing::Message() << "level " << l.level << ", model " << i);
            EXPECT_EQ(got[i].slot, l.want[i].slot);
            EXPECT_EQ(got[i].x, l.want[i].x);
            EXPECT_EQ(got[i].z, l.want[i].z);
            EXPECT_EQ(got[i].tones.r, l.want[i].tones.r);
            EXPECT_EQ(got[i].tones.g, l.want[i].tones.g);
            EXPECT_EQ(got[i].tones.b, l.want[i].tones.b);
        }
    }
}

// The tinted degrees leave a remainder of 2 when divided by 3: 2, 5 and 359 (3 * 119 + 2) are
// tinted, while 0, 1, 3, 357 and 358 are not. Rows at both ends of the circle show that the
// pattern holds up to the last degree.
TEST(Decorations, ASpikesConeIsRedWithEveryThirdRimPointTintedGreen) {
    const float red = 0.8f, green = 0.6f;
    const struct {
        int degree;
        float g;
    } rim[] = {{0, 0},   {1, 0},   {2, 0.85f * green},  {3, 0}, {5, 0.85f * green},
               {357, 0}, {358, 0}, {359, 0.85f * green}};
    for (const auto& c : rim) {
        const ConeColour got = coneRimColour(c.degree, red, green);
        EXPECT_EQ(got.r, red) << c.degree;
        EXPECT_EQ(got.g, c.g) << c.degree;
        EXPECT_EQ(got.b, 0) << c.degree;
    }
    // The apex and the base take no green argument and must stay pure red.
    for (const ConeColour c : {coneApexColour(red), coneBaseColour(red)}) {
        EXPECT_EQ(c.r, red);
        EXPECT_EQ(c.g, 0);
        EXPECT_EQ(c.b, 0);
    }
}
