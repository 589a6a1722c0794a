#pragma once
// The two levels: their build and release.
#include "GameState.h"
#include "Music.h"

constexpr float kLevel1Length = 151.14f;
constexpr float kLevel2Length = 32.78f;

// Builds the current level: records, lists, and the run's starting values.
void buildLevel(GameState& s, Music& music);
// Stops the music and discards the level's records.
void releaseLevel(GameState& s, Music& music);
// Release, then build of the level now set in s.level.
void rebuildLevel(GameState& s, Music& music);
