#pragma once
// The two levels, their build and release, and the collision and jump steps.
#include "GameState.h"
#include "Music.h"

constexpr float kLevel1Length = 151.14f;
constexpr float kLevel2Length = 32.78f;
// 1.2 in single precision: the level moves dt x 1.2 units a frame.
constexpr float kScrollRate = 1.2f;

// Builds the current level: records, lists, and the run's starting values.
void buildLevel(GameState& s, Music& music);
// Stops the music and discards the level's records.
void releaseLevel(GameState& s, Music& music);
// Release, then build of the level now set in s.level.
void rebuildLevel(GameState& s, Music& music);

// Platforms passed and hit, spikes touched. A death rebuilds the level; returns true then.
bool collisionStep(GameState& s, Music& music);
// One frame of a jump or fall, dt the frame step; lands the player when it comes down.
void jumpStep(GameState& s, float dt);
