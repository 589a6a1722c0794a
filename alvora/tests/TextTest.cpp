#include <gtest/gtest.h>

#include "Text.h"

TEST(Text, QuadByAlignment) {
    struct Case {
        Align align;
        int sw;
        TextQuad quad;
    } cases[] = {
        {Align::Left, 40, {100, 20, 140, 50}},
        {Align::Centre, 40, {80, 20, 120, 50}},
        {Align::Centre, 41, {80, 20, 120, 50}},  // one pixel narrower than the surface
        {Align::Right, 40, {60, 20, 100, 50}},
    };
    for (const Case& c : cases) {
        const TextQuad q = textQuad(c.align, 100, 20, c.sw, 30);
        EXPECT_EQ(q.left, c.quad.left);
        EXPECT_EQ(q.right, c.quad.right);
        EXPECT_EQ(q.top, c.quad.top);
        EXPECT_EQ(q.bottom, c.quad.bottom);
    }
}

TEST(Text, DefaultsAndRenderingOnlyOnChange) {
    Text t;
    EXPECT_EQ(t.fontName(), "PUSAB___.ttf");
    EXPECT_EQ(t.size(), 20);
    EXPECT_EQ(t.colour(), kBlue);
    EXPECT_EQ(t.align, Align::Left);
    const unsigned r0 = t.revision();
    t.setText("SCORE 1");
    EXPECT_NE(t.revision(), r0);
    const unsigned r1 = t.revision();
    t.setText("SCORE 1");
    t.setColour(kBlue);
    EXPECT_EQ(t.revision(), r1) << "nothing changed, nothing to render";
    t.setColour(kWhite);
    EXPECT_NE(t.revision(), r1);
}

TEST(Text, TheColoursOfTheWriting) {
    struct Case {
        const char* what;
        Colour colour, rgb;
    } cases[] = {{"titles and unselected labels", kYellow, {255, 255, 0}},
                 {"the selected label", kWhite, {255, 255, 255}},
                 {"the HUD and the total score", kBlue, {0, 0, 255}}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.colour.r, c.rgb.r) << c.what;
        EXPECT_EQ(c.colour.g, c.rgb.g) << c.what;
        EXPECT_EQ(c.colour.b, c.rgb.b) << c.what;
    }
}
