#pragma once
// The rule steps of one running frame, in the loop's order: scroll, collisions, jump.
#include "Frame.h"
#include "Level.h"
#include "Physics.h"

// What the collision step of a frame saw: the player's height and the level's scroll.
struct Contact {
    float height = 0, scroll = 0;
};

// True when the player died in this frame (and the level was rebuilt); seen, when given, gets
// what the collision step saw.
inline bool stepRun(GameState& s, float dt, Music& music, Contact* seen = nullptr) {
    scrollWorld(s, dt);
    if (seen) *seen = {s.playerHeight(), s.worldScroll};
    const bool died = s.collisionsOn && collisionStep(s, music);
    if (s.jumping) jumpStep(s, dt);
    return died;
}
