#include "Player.h"

#include <algorithm>
#include <cmath>

#include "Assets.h"
#include "Obstacle.h"
#include "World.h"

Player::Player() {
    corners[0] = {-0.5f * size[2], 0.5f * size[0]};
    corners[1] = {0.5f * size[2], 0.5f * size[0]};
    corners[2] = {0.5f * size[2], -0.5f * size[0]};
    corners[3] = {-0.5f * size[2], -0.5f * size[0]};
}

Look Player::look() const { return {assets::kPlayerModel, nullptr, nullptr, nullptr}; }

Outline Player::outline() const {
    double theta = angle * 3.14159265 / 180.0;
    float c = static_cast<float>(std::cos(theta));
    float s = static_cast<float>(std::sin(theta));
    Outline out;
    out.reserve(4);
    for (const Point& p : corners) out.push_back({s * p.y + c * p.x + x, c * p.y - s * p.x + y});
    return out;
}

void Player::jump() {
    if (!canJump) return;
    verticalSpeed = jumpSpeed;
    spinning = true;
    canJump = false;
}

void Player::update(World& world) {
    const float dt = world.dt;
    const float m = speedFactor;

    if (spinning) {
        if (onFloor) {
            angle = snapAngle(angle);
        } else {
            float a = angle + world.spinRate * dt * m;
            long whole = static_cast<long>(a);
            angle = static_cast<float>(whole % 360) + (a - static_cast<float>(whole));
        }
    }

    float ny = y + verticalSpeed * dt * m;
    float lowest = 0.0f;
    for (const Point& p : outline()) lowest = std::min(lowest, p.y);
    ny -= lowest;  // a turned corner below the floor lifts the cube by its depth

    const float half = 0.5f * size[0];
    if (ny < half) {
        canJump = true;
        onFloor = true;
        y = half;
    } else {
        onFloor = false;
        y = ny;
    }
    x = world.distance;
    verticalSpeed = std::max(verticalSpeed + world.gravity * dt * m, -jumpSpeed);

    for (int k : bucketsNear(world.distance))
        for (Obstacle* o : world.bucket(k)) o->collide(*this, world);
}
