#pragma once
// The numbers the run is tuned by, and the quantities a level designer reads off them.
// Axes: forward is +x, up is -z; a unit is the player cube's side.
#include <cstdint>

constexpr float kForwardSpeed = 4;       // units per second along +x, never changed by the run
constexpr float kGravity = 16;           // units per second squared, toward +z (down)
constexpr float kJumpSpeed = 9;          // units per second toward -z, given at take-off
constexpr uint32_t kMsPerSecond = 1000;  // steps and clocks count milliseconds, speeds are per second
constexpr uint32_t kMinFrameMs = 16;     // a frame is stretched to at least this long

// The game-speed factors on the frame step that the settings screen steps through, slowest first.
constexpr float kGameSpeeds[] = {0.25f, 0.5f, 1, 2, 4};
constexpr int kNormalSpeedIndex = 2;  // where every run starts
static_assert(kGameSpeeds[kNormalSpeedIndex] == 1, "the run starts at normal speed");

// The cube's z scale grows by this per square root of the speed lost since take-off.
constexpr double kStretchPerSqrtSpeed = 0.03;

constexpr float kCubeSide = 1;              // the player's square, from its bottom-left corner
constexpr float kSpikeWidth = 1;            // a spike's base, from its position along +x
constexpr float kSpikeHeight = 1;           // a spike's apex above its base, half-way along it
constexpr float kPlatformThickness = 0.2f;  // a platform's slab below its top edge
constexpr float kPlatformWidth = 1;         // a platform's extent along +x
constexpr float kEdgeInset = 0.01f;         // side-test edges are shortened by this at both ends

constexpr int kSectionLength = 57;  // a middle piece of the track
constexpr int kFirstSectionX = 32;  // where the first middle piece starts
constexpr int kEndPieceBaseX = 64;  // the end piece's x on a track without middle pieces
constexpr int kMaxSections = 1000;  // a longer level file is cut (about an hour at x4)

// A track for objects reaching x = L gets (L - kLayoutSlack) / kSectionLength middle pieces:
// just enough that the end piece lies at or beyond L.
constexpr int kLayoutSlack = kEndPieceBaseX - kSectionLength + 1;

// The longest track laid: a level file reaching further is cut to it.
constexpr int kMaxGroundLength = kSectionLength * kMaxSections + kLayoutSlack;

// A jump from the ground, in continuous time (the stepped motion stays slightly below).
constexpr float jumpRiseTime() { return kJumpSpeed / kGravity; }
constexpr float jumpAirTime() { return 2 * jumpRiseTime(); }
constexpr float jumpHeight() { return kJumpSpeed * kJumpSpeed / (2 * kGravity); }
constexpr float jumpLength() { return kForwardSpeed * jumpAirTime(); }

// Distance along +x covered by one step of t milliseconds of game time.
constexpr float stepLength(uint32_t t) { return kForwardSpeed * static_cast<float>(t) / kMsPerSecond; }

// Where a run on a track whose end piece lies at x is completed: the cube's right side reaches it.
constexpr float endXOf(int endPieceX) {
    return static_cast<float>(static_cast<int>(static_cast<float>(endPieceX) - kCubeSide));
}

// A jump clears a spike: its air time carries the cube over the spike's base and its own side.
static_assert(jumpLength() > kSpikeWidth + kCubeSide, "a jump must clear one spike");
