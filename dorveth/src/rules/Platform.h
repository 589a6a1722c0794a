#pragma once
#include "Obstacle.h"

// A block 2 wide whose top face, at y + 1, carries the player; its front kills.
class Platform : public Obstacle {
public:
    Platform(float x, float y, float z);
    Outline outline() const override;
    void collide(Player& player, World& world) override;
};
