#include <gtest/gtest.h>

#include "Settings.h"

TEST(Settings, LightModesCycleThroughAllThree) {
    const struct {
        LightMode from, to;
    } cases[] = {{LightMode::LevelEnds, LightMode::Player},
                 {LightMode::Player, LightMode::Cycling},
                 {LightMode::Cycling, LightMode::LevelEnds}};
    for (const auto& c : cases) EXPECT_EQ(next(c.from), c.to) << int(c.from);
}
