#pragma once
// The physics of the run, and from it the quantities the run is tuned by.
#include "Settings.h"

// Milliseconds of the tick counter in one time unit of the simulation.
inline constexpr float kTimeUnitMs = 500;
// Forward speed at the normal game speed, units per time unit.
inline constexpr float kRunSpeed = 1.8f;
// Vertical speed lost per time unit at the normal game speed.
inline constexpr float kGravity = 6.3f;
// Vertical speed a jump adds to a runner standing on the ground.
inline constexpr float kJumpSpeed = 7;
// Above this height the runner is turned downwards...
inline constexpr float kCeiling = 8;
// ...with this vertical speed.
inline constexpr float kCeilingSpeed = -0.1f;
// The game speeds scale both the forward and the vertical motion.
inline constexpr float kSlowFactor = 0.5f;
inline constexpr float kNormalFactor = 1;
inline constexpr float kFastFactor = 1.5f;
// Side of the runner's cube; it covers x to x + kRunnerSide.
inline constexpr float kRunnerSide = 1;
// A runner whose bottom is less than this above a spike's top is hit; taken in double precision.
inline constexpr double kHitMargin = 0.1;
// The front test looks into the cell this far past the runner's left edge: its side plus the margin.
inline constexpr float kFrontReach = 1.1f;
static_assert(kFrontReach == kRunnerSide + static_cast<float>(kHitMargin), "front reach is side plus margin");
// Lives at the start and again after a game over.
inline constexpr int kLives = 5;

constexpr float speedFactor(Speed speed) {
    switch (speed) {
    case Speed::Slow: return kSlowFactor;
    case Speed::Normal: break;
    case Speed::Fast: return kFastFactor;
    }
    return kNormalFactor;
}

// Forward speed in units per second.
constexpr float runSpeedPerSecond(Speed speed) { return kRunSpeed * speedFactor(speed) * 1000 / kTimeUnitMs; }
// Seconds from take-off to the top of a jump; the game speed stretches time, not the path.
constexpr float jumpRiseSeconds(Speed speed) { return kJumpSpeed / kGravity * kTimeUnitMs / 1000 / speedFactor(speed); }
// Seconds from take-off back to the take-off height.
constexpr float jumpAirSeconds(Speed speed) { return 2 * jumpRiseSeconds(speed); }
// Height of a jump above its take-off height, the same at every game speed.
constexpr float jumpHeight() { return kJumpSpeed * kJumpSpeed / (2 * kGravity); }
// Distance along the track from take-off back to the take-off height, the same at every game speed.
constexpr float jumpLength() { return kRunSpeed * 2 * kJumpSpeed / kGravity; }
