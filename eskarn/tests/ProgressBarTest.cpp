#include <gtest/gtest.h>

#include "ProgressBar.h"

TEST(ProgressBar, ItsRectanglesWhole) {
    const struct {
        float progress;
        int fill;
        bool filling;
    } cases[] = {{0, 0, true}, {100.9f, 100, true}, {249.99f, 249, true}, {250, 0, false}, {260, 0, false}};
    for (const auto& c : cases) {
        const ProgressBar bar = progressBar(c.progress, 640, 480);
        const struct {
            const ScreenRect& got;
            ScreenRect want;
        } rects[] = {{bar.frame, {195, 388, 256, 60, kTexGrey}},
                     {bar.strip, {198, 393, 250, 50, kTexBlack}},
                     {bar.fill, {198, 393, c.fill, 50, kTexGrey}}};
        for (const auto& r : rects) {
            EXPECT_EQ(r.got.x, r.want.x) << c.progress;
            EXPECT_EQ(r.got.y, r.want.y) << c.progress;
            EXPECT_EQ(r.got.height, r.want.height) << c.progress;
            EXPECT_EQ(r.got.texture, r.want.texture) << c.progress;
            if (&r.got != &bar.fill || c.filling) {
                EXPECT_EQ(r.got.width, r.want.width) << c.progress;
            }
        }
        EXPECT_EQ(bar.filling, c.filling) << c.progress;
    }
    const ProgressBar odd = progressBar(0, 641, 481);
    EXPECT_EQ(odd.frame.x, 195) << "halves truncated";
    EXPECT_EQ(odd.frame.y, 388);
    EXPECT_EQ(odd.strip.topRow(480), 37);
}
