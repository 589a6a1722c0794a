#include "Spike.h"

#include "Assets.h"
#include "Player.h"
#include "World.h"

namespace {
const float kTexU[4] = {1, 0.5f, 0, 0.5f};
const float kTexV[4] = {0, 1, 0, 0};
}  // namespace

Spike::Spike(float x, float y, float z) : Obstacle(x, y, z, assets::kSpikeModel, assets::kSpikeTexture, kTexU, kTexV) {}

Outline Spike::outline() const { return {{x, y + 1}, {x + 1, y - 1}, {x - 1, y - 1}}; }

void Spike::collide(Player& player, World& world) {
    const Outline a = player.outline();
    const Outline s = outline();
    // The slope from the apex down to the far base corner, against the player's
    // top, front and bottom edges.
    for (int i = 0; i < 3; ++i)
        if (segmentsCross(a[i], a[i + 1], s[0], s[1])) {
            world.dead = true;
            return;
        }
}
