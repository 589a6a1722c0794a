/*
 * Tests the player against the front platform and the spikes, and moves it through jumps and
 * falls. collisionStep sets groundTop and platformBottom, which jumpStep then uses to decide where
 * the player lands. Walking off a platform starts a fall by setting jumping and clearing running;
 * land undoes both.
 */
#include "Physics.h"

#include "Level.h"

namespace {

void land(GameState& s) {
    s.running = true;
    s.jumping = false;
    s.jumpAngle = 0;
    s.verticalSpeed = kJumpSpeed;
}

}  // namespace

bool collisionStep(GameState& s, Music& music) {
    const float h = s.playerHeight();
    const float w = s.worldScroll;
    bool dead = false;
    if (!s.platforms.empty()) {
        const BoxRecord p = s.platforms.front();
        if (p.x + w <= kPlayerSize) {  // its left end has reached the player's front
            s.groundTop = p.top;
            s.platformBottom = p.top - p.height;
            s.overPlatform = true;
            // The height ranges must overlap. Standing exactly on the top, h == p.top, is no hit.
            if (s.platformBottom < h + kPlayerSize && h < p.top) dead = true;  // its side
        }
        if (p.x + p.length + w <= kPlatformLeaveX) {  // its right end has passed
            s.groundTop = 0;
            s.platformBottom = 0;
            if (h > 0 && !s.jumping) {  // walking off
                s.verticalSpeed = kWalkOffSpeed;
                s.jumping = true;
                s.running = false;
            }
            s.overPlatform = false;
            s.platforms.pop_front();
        }
    }
    for (const SpikeRecord& k : s.spikes) {
        // A spike counts only while its left edge is within the player's width; once the edge is
        // at or behind x = 0 it no longer kills.
        const float edge = k.x - k.radius + w;
        if (edge > 0 && edge <= kPlayerSize && k.y < h + kPlayerSize && h < k.y + k.height) dead = true;
    }
    // Done after the loop, because the rebuild clears the spike list being walked.
    if (dead) rebuildLevel(s, music);
    return dead;
}

void jumpStep(GameState& s, float dt) {
    s.worldScroll -= dt * kScrollRate;
    // Height moves with the speed from before gravity: at 2.5 and dt 0.1 the player rises 0.25,
    // then the speed falls to 2.3.
    s.heightShift -= dt * s.verticalSpeed;
    s.verticalSpeed -= kGravity * dt;
    s.jumpAngle -= dt * kSpinRate;
    if (s.overPlatform && s.platformBottom > s.playerHeight()) {
        // Below a floating platform: only the ground catches the player.
        if (s.heightShift >= 0) {
            s.heightShift = 0;
            land(s);
        }
    } else if (s.heightShift + s.groundTop >= 0) {
        s.heightShift = -s.groundTop;
        land(s);
    }
}
