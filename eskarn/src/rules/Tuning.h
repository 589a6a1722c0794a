#pragma once
// The numbers the run and the jump are made of, and the jump they add up to. Heights and
// speeds are per unit of dt, the frame step: the speed setting changes how many units of dt
// a second holds, never the shape of a jump.
#include "Settings.h"

// The player cube spans 0 to this in x and y; it is also the player's collision box.
constexpr float kPlayerSize = 0.6f;
// The middle of the cube: what the camera looks at and the cube tumbles about.
constexpr float kPlayerCentre = kPlayerSize / 2;
// World units the level moves toward the player per unit of dt (1.2 in single precision).
constexpr float kScrollRate = 1.2f;
// Upward speed at the start of a jump.
constexpr float kJumpSpeed = 2.5f;
// Upward speed when running off a platform's end: a small hop before the fall.
constexpr float kWalkOffSpeed = 0.5f;
// Upward speed lost per unit of dt while airborne.
constexpr float kGravity = 2.0f;
// Degrees the cube turns per unit of dt while airborne (negative turn: it rolls forward).
constexpr float kSpinRate = 90.0f;
// A platform is left behind once its right end is this near the player's left side.
constexpr float kPlatformLeaveX = 0.5f;
// How far past its length the level must scroll to be finished.
constexpr float kLevelEndMargin = 0.5f;

// Units of dt per second at each speed setting.
constexpr float kNormalSpeed = 5.0f;
constexpr float kFastSpeed = 7.5f;
constexpr float kSlowSpeed = 2.5f;

constexpr float speedFactor(Speed speed) {
    return speed == Speed::Fast ? kFastSpeed : speed == Speed::Slow ? kSlowSpeed : kNormalSpeed;
}

// What a jump from level ground comes to, in the limit of small frames.
constexpr float jumpHeight() { return kJumpSpeed * kJumpSpeed / (2 * kGravity); }
constexpr float jumpAirTime() { return 2 * kJumpSpeed / kGravity; }   // in units of dt
constexpr float jumpLength() { return jumpAirTime() * kScrollRate; }  // world units covered
constexpr float jumpTurn() { return jumpAirTime() * kSpinRate; }      // degrees
constexpr float jumpSeconds(Speed speed) { return jumpAirTime() / speedFactor(speed); }
// The hop of running off a platform's end, above the platform's top.
constexpr float walkOffHopHeight() { return kWalkOffSpeed * kWalkOffSpeed / (2 * kGravity); }

// The tallest step up from one platform to the next is 1.5: the jump must rise above it.
static_assert(jumpHeight() > 1.5f, "the levels' steps need a jump above 1.5");
