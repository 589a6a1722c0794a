#pragma once
// The spinning cube the person plays: gravity, jumps, the floor and its collisions.
#include "Entity.h"
#include "Tuning.h"

class World;

class Player : public Entity {
public:
    Player();

    // Corners of the turned 2 x 2 square: top-left, top-right, bottom-right, bottom-left
    // at angle 0.
    Outline outline() const override;
    Look look() const override;  // its model, untextured
    // Advances one frame of the world's dt: spin, height, floor, gravity, collisions.
    void update(World& world);
    // A jump: only when allowed, cleared until the next landing.
    void jump();

    float size[3] = {kPlayerSize, kPlayerSize, kPlayerSize};
    float x = 0.0f;
    float y = 0.5f * kPlayerSize;
    float z = 0.0f;
    float angle = 0.0f;  // degrees, clockwise seen from +z
    float speedFactor = kSpeedTable[kStartSpeedIndex];
    Point corners[4];
    bool onFloor = false;
    bool spinning = false;
    float jumpSpeed = 0.0f;
    float verticalSpeed = 0.0f;
    bool canJump = false;
};
