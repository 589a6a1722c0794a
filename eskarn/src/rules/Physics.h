#pragma once
// The collision and jump steps of a running frame.
#include "GameState.h"
#include "Music.h"

// Platforms passed and hit, spikes touched. A death rebuilds the level; returns true then.
bool collisionStep(GameState& s, Music& music);
// One frame of a jump or fall, dt the frame step; lands the player when it comes down.
void jumpStep(GameState& s, float dt);
