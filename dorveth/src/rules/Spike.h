#pragma once
#include "Obstacle.h"

// A triangle 2 wide and 2 high, apex on top; its far slope kills.
class Spike : public Obstacle {
public:
    Spike(float x, float y, float z);
    Outline outline() const override;
    void collide(Player& player, World& world) override;
};
