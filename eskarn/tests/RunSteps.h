#pragma once
// The rule steps of one running frame, in the loop's order: scroll, collisions, jump.
#include "Frame.h"
#include "Level.h"
#include "Physics.h"

// True when the player died in this frame (and the level was rebuilt).
inline bool stepRun(GameState& s, float dt, Music& music) {
    scrollWorld(s, dt);
    const bool died = s.collisionsOn && collisionStep(s, music);
    if (s.jumping) jumpStep(s, dt);
    return died;
}
