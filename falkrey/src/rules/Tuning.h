#pragma once
// The numbers the run is tuned by, and what follows from them for a player: how high and
// how far a jump goes, how long it lasts, how fast the cube rolls. All steps are per frame.
#include <cmath>

namespace tuning {

// A frame lasts at least this long; the physics takes one fixed step per frame.
constexpr unsigned kFrameMillis = 16;

// Fast speed: the runner's advance along x in one frame.
constexpr double kFastAdvance = 0.11;
// Fast speed: the jump clock's advance in one frame.
constexpr double kFastClockStep = 0.1;
// The slow speed takes every step at this share of the fast one.
constexpr double kSlowShare = 0.5;
constexpr double kSlowAdvance = kFastAdvance * kSlowShare;
constexpr double kSlowClockStep = kFastClockStep * kSlowShare;

// Rise per unit of jump clock at take-off.
constexpr double kJumpSpeed = 2.0;
// Pull per unit of jump clock squared: a height falls by kGravity * c * c / 2.
constexpr double kGravity = 1.0;
// The jump clock after landing on a top on the way down.
constexpr float kLandedClock = 0.1f;
// The jump clock when the runner walks off an edge and starts to fall.
constexpr float kEdgeFallClock = 0.1f;

// Contact: the probe touches a segment closer than this.
constexpr double kContactReach = 0.6;
// Half the width of a piece along x: its front is this far before its x.
constexpr double kPieceHalfWidth = 0.5;
// The deadly lower part of a block's front and the rising edge of a spike, measured upwards.
constexpr double kDeadlyEdgeHeight = 0.4;
// A block's height: its top, where a runner lands, is this far above its y.
constexpr float kPieceHeight = 1.0f;

// The finish: passing this x wins the run.
constexpr float kWinX = 235.0f;

// Roll of the cube in one frame, degrees: in the air, and squaring up on the ground.
constexpr int kFastAirRoll = 4;
constexpr int kSlowAirRoll = 2;
constexpr int kFastGroundRoll = 2;
constexpr int kSlowGroundRoll = 1;
static_assert(kSlowAirRoll == kFastAirRoll * kSlowShare && kSlowGroundRoll == kFastGroundRoll * kSlowShare,
              "the slow roll keeps pace with the slow advance");
// The cube rests square: a multiple of this angle. Past half of it, it rolls on to the next.
constexpr int kQuarterTurn = 90;

// The orbit camera's turn in one frame while a turn is held, radians.
constexpr double kOrbitStep = 0.05;

// Height fallen (below the start of a fall) or lost to gravity after c of jump clock.
constexpr double fallBy(double c) { return 0.5 * kGravity * c * c; }
// Height above take-off after c of jump clock.
constexpr double jumpRise(double c) { return kJumpSpeed * c - fallBy(c); }

// What a player feels: the jump's top, and the clock at the top and at landing.
constexpr double kJumpApexClock = kJumpSpeed / kGravity;
constexpr double kJumpHeight = jumpRise(kJumpApexClock);
constexpr double kJumpClock = 2 * kJumpApexClock;

// Every step of a frame at one game speed.
struct Speed {
    double advance, clockStep;
    int airRoll, groundRoll;
};
constexpr Speed kFast{kFastAdvance, kFastClockStep, kFastAirRoll, kFastGroundRoll};
constexpr Speed kSlow{kSlowAdvance, kSlowClockStep, kSlowAirRoll, kSlowGroundRoll};
// The speed the fast setting stands for.
constexpr const Speed& speedOf(bool fast) { return fast ? kFast : kSlow; }

// Frames from take-off to landing on the take-off height.
constexpr double jumpFrames(const Speed& s) { return kJumpClock / s.clockStep; }
// Distance along x covered by one jump.
constexpr double jumpLength(const Speed& s) { return jumpFrames(s) * s.advance; }
// Seconds in the air, at the frame pacing.
constexpr double jumpSeconds(const Speed& s) { return jumpFrames(s) * kFrameMillis / 1000.0; }
// Degrees the cube rolls during one jump.
constexpr double jumpRoll(const Speed& s) { return jumpFrames(s) * s.airRoll; }
// Run speed, units per second at the frame pacing.
constexpr double runSpeed(const Speed& s) { return s.advance * 1000.0 / kFrameMillis; }
// Seconds from the start to the finish without a death.
constexpr double courseSeconds(const Speed& s) { return kWinX / runSpeed(s); }
// Jump clock that a fall from height h takes to reach the ground.
inline double fallClock(double h) { return std::sqrt(2 * h / kGravity); }
// A runner on the ground dies this far before a block's x: the front edge plus the reach.
constexpr double kDeathDistance = kPieceHalfWidth + kContactReach;

}  // namespace tuning
