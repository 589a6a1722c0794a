#pragma once
// Things that stand still on the track: platforms and spikes.
#include "Entity.h"

class Player;
class World;

class Obstacle : public Entity {
public:
    // The response to the player's outline; may land it or end the run.
    virtual void collide(Player& player, World& world) = 0;
    Look look() const override;

    float x, y, z;
    const char* modelPath;
    const char* texturePath;
    const float* texU;
    const float* texV;

protected:
    Obstacle(float x, float y, float z, const char* modelPath, const char* texturePath, const float* texU,
             const float* texV);
};
