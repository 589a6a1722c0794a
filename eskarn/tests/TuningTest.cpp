#include <gtest/gtest.h>

#include "Tuning.h"

// Worked by hand from the jump speed 2.5, the gravity 2, the scroll rate 1.2, the spin of
// 90 degrees per unit of dt and 5, 7.5 and 2.5 units of dt a second.
TEST(Tuning, TheJumpItAddsUpTo) {
    const struct {
        const char* name;
        float value, expected;
    } cases[] = {
        {"apex: 2.5 * 2.5 / 4", jumpHeight(), 1.5625f},
        {"air time: 2 * 2.5 / 2 units of dt", jumpAirTime(), 2.5f},
        {"length: 2.5 * 1.2", jumpLength(), 3.0f},
        {"turn: 2.5 * 90 degrees", jumpTurn(), 225.0f},
        {"seconds at normal speed: 2.5 / 5", jumpSeconds(Speed::Normal), 0.5f},
        {"seconds at fast speed: 2.5 / 7.5", jumpSeconds(Speed::Fast), 1.0f / 3},
        {"seconds at slow speed: 2.5 / 2.5", jumpSeconds(Speed::Slow), 1.0f},
        {"walk-off hop: 0.5 * 0.5 / 4", walkOffHopHeight(), 0.0625f},
        {"the cube's centre", kPlayerCentre, 0.3f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.value, c.expected) << c.name;
}

TEST(Tuning, EachSpeedSettingHasItsFactor) {
    const struct {
        Speed speed;
        float factor;
    } cases[] = {{Speed::Normal, 5.0f}, {Speed::Fast, 7.5f}, {Speed::Slow, 2.5f}};
    for (const auto& c : cases) EXPECT_EQ(speedFactor(c.speed), c.factor);
}
