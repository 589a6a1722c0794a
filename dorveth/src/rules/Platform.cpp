#include "Platform.h"

#include <algorithm>

#include "Assets.h"
#include "Player.h"
#include "Tuning.h"
#include "World.h"

namespace {
const float kTexU[4] = {1, 1, 0, 0};
const float kTexV[4] = {0, 1, 1, 0};
}  // namespace

Platform::Platform(float x, float y, float z)
    : Obstacle(x, y, z, assets::kPlatformModel, assets::kPlatformTexture, kTexU, kTexV) {}

Outline Platform::outline() const { return {{x - 1, y + 1}, {x + 1, y + 1}, {x + 1, y}, {x - 1, y}}; }

void Platform::collide(Player& player, World& world) {
    const Outline a = player.outline();
    const Outline b = outline();
    int hit = -1;
    for (int i = 0; i < 4 && hit < 0; ++i)
        for (int j = 0; j < 4; ++j)
            if (segmentsCross(a[i], a[(i + 1) % 4], b[j], b[(j + 1) % 4])) {
                hit = i;
                break;
            }
    if (hit < 0) return;

    const float dx = x - player.x;
    const float dy = player.y - y;
    if (dx > dy) {  // into its front or its underside
        world.dead = true;
        return;
    }
    player.canJump = true;
    if (static_cast<double>(y) + kUprightLandingReach >= static_cast<double>(player.y)) {
        player.angle = snapAngle(player.angle);
        player.y = y + kLandedHeight;
    } else {
        // Only a corner of the turned cube touches: lift that corner onto the top face.
        const float low = std::min(a[hit].y, a[(hit + 1) % 4].y);
        player.y = player.y + (y + kLiftedCornerHeight - low);
    }
    player.verticalSpeed = 0.0f;
}
