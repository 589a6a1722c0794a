#pragma once
// Every number the run's physics is tuned by, and what a person tunes by: the jump's
// height, air time and length follow from these.

// How high a jump carries the cube's centre above where it left, in world units.
constexpr float kJumpHeight = 5.0f;
// How long a jump from the floor back to the floor lasts, in seconds at speed factor 1.
constexpr float kJumpTime = 0.75f;
// How fast a jumping cube turns, in degrees a second.
constexpr float kSpinRate = 240.0f;
// How far the run goes a second at speed factor 1, in world units.
constexpr float kBaseSpeed = 15.45f;
// The game-speed factors o cycles through; they scale the run and the cube alike.
constexpr float kSpeedTable[3] = {0.5f, 1.0f, 2.0f};
// The factor a run starts with.
constexpr int kStartSpeedIndex = 1;
static_assert(kSpeedTable[kStartSpeedIndex] == 1.0f, "a run starts at the speed the jump is tuned for");

// The side of the player's cube; it rests with its centre half of that above the floor.
constexpr float kPlayerSize = 2.0f;
// A platform's top face above its centre line.
constexpr float kPlatformHeight = 1.0f;
// What a landing leaves between the cube and the top face, so that it is not caught in it.
constexpr float kLandingGap = 0.00001f;
// A landing cube whose centre is at most this far above the platform's centre line lands
// upright; higher, only a turned corner touches and that corner is lifted onto the top.
constexpr double kUprightLandingReach = 2.2;

// The start speed of a jump and the pull that brings it back after kJumpTime from kJumpHeight.
constexpr float jumpSpeedFor(float height, float time) { return height * 4.0f / time; }
constexpr float gravityFor(float height, float time) { return height * -8.0f / (time * time); }
constexpr float kJumpSpeed = jumpSpeedFor(kJumpHeight, kJumpTime);
constexpr float kGravity = gravityFor(kJumpHeight, kJumpTime);

// Where a cube landed upright on a platform has its centre, above the platform's centre line.
constexpr float kLandedHeight = kPlatformHeight + 0.5f * kPlayerSize + kLandingGap;
// Where a lifted corner ends, above the platform's centre line.
constexpr float kLiftedCornerHeight = kPlatformHeight + kLandingGap;

// What a person tunes by, from the numbers above: the jump's peak, the seconds from the
// floor to the floor at a speed factor, the ground it covers meanwhile (the same at every
// factor) and the turn it makes.
constexpr float jumpPeak() { return kJumpSpeed * kJumpSpeed / (-2.0f * kGravity); }
constexpr float airTime(float speedFactor) { return 2.0f * kJumpSpeed / (-kGravity * speedFactor); }
constexpr float jumpLength(float speedFactor) { return kBaseSpeed * speedFactor * airTime(speedFactor); }
constexpr float jumpTurn() { return kSpinRate * airTime(1.0f); }
