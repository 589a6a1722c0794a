/*
 * Checks both limits of PictureBudget, the side and the total of decoded bytes, at their exact
 * edges. Each test makes its own budget, so counts do not carry over from one to another.
 */
#include <gtest/gtest.h>

#include "Pictures.h"

using hexabound::kMaxImageSide;
using hexabound::PictureBudget;

TEST(Pictures, ASideOverTheLimitIsRefusedAndCostsNothing) {
    PictureBudget budget;
    EXPECT_EQ(budget.refuse("a.png", kMaxImageSide + 1, 1, 3),
              "a.png: 8193 x 1 pixels, more than 8192 on a side; not read");
    EXPECT_EQ(budget.refuse("b.png", 1, 70000, 4), "b.png: 1 x 70000 pixels, more than 8192 on a side; not read");
    EXPECT_EQ(budget.used(), 0u);
    EXPECT_EQ(budget.refuse("c.png", kMaxImageSide, kMaxImageSide, 3), std::nullopt) << "a side of exactly the limit";
}

TEST(Pictures, TheDecodedBytesOfAllPicturesStayWithinTheBudget) {
    // 1 MiB: a.png takes 512 x 512 x 2 = 524288 bytes and b.png 512 x 256 x 4, the same again,
    // which fills it.
    PictureBudget budget(1 << 20);
    EXPECT_EQ(budget.refuse("a.png", 512, 512, 2), std::nullopt);
    EXPECT_EQ(budget.refuse("b.png", 512, 256, 4), std::nullopt);
    EXPECT_EQ(budget.used(), 1u << 20) << "exactly the budget";
    EXPECT_EQ(budget.refuse("c.png", 1, 1, 1), "c.png: 1 x 1 pixels would take the pictures past 1 MiB; not read");
    EXPECT_EQ(budget.refuse("a.png", 512, 512, 2), std::nullopt) << "the same picture again replaces its count";
    // 256 x 256 x 2 is 128 KiB, and with b.png's 512 KiB that makes the 640 KiB expected below.
    EXPECT_EQ(budget.refuse("a.png", 256, 256, 2), std::nullopt) << "and a smaller one gives bytes back";
    EXPECT_EQ(budget.used(), (640u << 10));
    // 192 KiB more brings the total to 832 KiB, so the path refused before now fits.
    EXPECT_EQ(budget.refuse("c.png", 256, 256, 3), std::nullopt);
}

TEST(Pictures, TheGamesBudgetRefusesWhatWouldDecodeToGigabytes) {
    PictureBudget budget;
    // Each picture decodes to 192 MiB: two make 384, and a third would make 576, over the 512
    // allowed.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(budget.refuse("big" + std::to_string(i) + ".png", kMaxImageSide, kMaxImageSide, 3), std::nullopt);
    EXPECT_EQ(budget.refuse("big2.png", kMaxImageSide, kMaxImageSide, 3),
              "big2.png: 8192 x 8192 pixels would take the pictures past 512 MiB; not read");
}
