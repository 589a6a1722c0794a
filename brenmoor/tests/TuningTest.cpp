// The quantities the run is tuned by, worked out by hand from its constants, and the real
// step of the runner flying the jump they describe.
#include <gtest/gtest.h>

#include <algorithm>

#include "Course.h"
#include "LoopState.h"
#include "Runner.h"
#include "TestSupport.h"
#include "Tuning.h"

namespace {

struct Expected {
    Speed speed;
    float factor;
    float runPerSecond;  // 1.8 x factor units per 0.5 s
    float riseSeconds;   // 7 / 6.3 time units of 0.5 s, over the factor
    float airSeconds;    // twice the rise
};

const Expected kBySpeed[] = {
    {Speed::Slow, 0.5f, 1.8f, 1.11111f, 2.22222f},
    {Speed::Normal, 1.0f, 3.6f, 0.555556f, 1.11111f},
    {Speed::Fast, 1.5f, 5.4f, 0.370370f, 0.740741f},
};

}  // namespace

TEST(Tuning, DerivedQuantitiesPerGameSpeed) {
    for (const Expected& e : kBySpeed) {
        EXPECT_FLOAT_EQ(speedFactor(e.speed), e.factor);
        EXPECT_NEAR(runSpeedPerSecond(e.speed), e.runPerSecond, 1e-5) << e.factor;
        EXPECT_NEAR(jumpRiseSeconds(e.speed), e.riseSeconds, 1e-5) << e.factor;
        EXPECT_NEAR(jumpAirSeconds(e.speed), e.airSeconds, 1e-5) << e.factor;
    }
    EXPECT_NEAR(jumpHeight(), 3.88889f, 1e-5) << "49 / 12.6";
    EXPECT_NEAR(jumpLength(), 4.0f, 1e-5) << "1.8 x 14 / 6.3";
}

// The rules' own step, in small steps on open ground, flies the jump the derived numbers describe.
TEST(Tuning, TheRunnerFliesTheDerivedJump) {
    const float dtMs = 2;
    for (const Expected& e : kBySpeed) {
        Course course(noTextures());
        Runner runner(noTextures());
        LoopState s;
        s.settings.speed = e.speed;
        stepRunner(s, runner, course, dtMs / kTimeUnitMs);
        const float start = runner.x;
        jump(runner, course);
        float top = 0;
        int steps = 0;
        do {
            stepRunner(s, runner, course, dtMs / kTimeUnitMs);
            top = std::max(top, runner.y);
            ++steps;
        } while (runner.y > 0 && steps < 10000);
        EXPECT_NEAR(top, jumpHeight(), 0.05f) << e.factor;
        EXPECT_NEAR(runner.x - start, jumpLength(), 0.05f) << e.factor;
        EXPECT_NEAR(steps * dtMs / 1000, jumpAirSeconds(e.speed), 0.01f) << e.factor;
    }
}
