#pragma once
// The state of a run and the one fixed level, its obstacles sorted into buckets by x.
#include <array>
#include <memory>
#include <vector>

#include "Obstacle.h"
#include "Player.h"
#include "Track.h"

// The two buckets whose obstacles can touch a player at this distance, floor(d / 2) then
// ceil(d / 2): the same one twice when d / 2 is whole.
std::array<int, 2> bucketsNear(float distance);

class World {
public:
    static constexpr int kBucketCount = 300;
    static constexpr float kEndDistance = 450.0f;

    // The one world of the program, created on the first call.
    static World& instance();
    static void release();

    World();  // the constants, a player, the level and the track

    // Bucket k holds the obstacles whose x is 2k; outside 0..299 it is empty.
    const std::vector<Obstacle*>& bucket(int k) const;
    // Replaces the player with a new one set up for this world.
    void newPlayer();
    // The distance run once the current dt has passed.
    float nextDistance() const { return baseSpeed * speedFactor * dt + distance; }
    bool won() const { return distance > kEndDistance; }

    float baseSpeed = 0.0f;
    float speedFactor = 0.0f;
    float distance = 0.0f;
    std::unique_ptr<Track> track;
    std::unique_ptr<Player> player;
    float dt = 0.0f;
    float gravity = 0.0f;
    float jumpHeight = 0.0f;
    float jumpTime = 0.0f;
    float spinRate = 0.0f;
    bool dead = false;

private:
    void buildLevel();
    void add(std::unique_ptr<Obstacle> o);

    std::array<std::vector<Obstacle*>, kBucketCount> buckets_;
    std::vector<std::unique_ptr<Obstacle>> obstacles_;  // owns what the buckets point to
};
