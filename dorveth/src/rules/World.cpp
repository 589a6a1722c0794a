#include "World.h"

#include <cmath>

#include "Platform.h"
#include "Spike.h"

namespace {
std::unique_ptr<World>& theWorld() {
    static std::unique_ptr<World> world;
    return world;
}
}  // namespace

std::array<int, 2> bucketsNear(float distance) {
    const float half = distance / 2.0f;
    return {static_cast<int>(std::floor(half)), static_cast<int>(std::ceil(half))};
}

World& World::instance() {
    if (!theWorld()) theWorld() = std::make_unique<World>();
    return *theWorld();
}

void World::release() { theWorld().reset(); }

World::World() {
    jumpHeight = kJumpHeight;
    jumpTime = kJumpTime;
    spinRate = kSpinRate;
    dt = 0.0f;
    gravity = gravityFor(jumpHeight, jumpTime);
    dead = false;
    baseSpeed = kBaseSpeed;
    speedFactor = kSpeedTable[kStartSpeedIndex];
    distance = 0.0f;
    newPlayer();
    buildLevel();
    track = std::make_unique<Track>(-10.0f, 0.0f, 0.0f);
}

const std::vector<Obstacle*>& World::bucket(int k) const {
    static const std::vector<Obstacle*> empty;
    return k >= 0 && k < kBucketCount ? buckets_[k] : empty;
}

void World::newPlayer() {
    player = std::make_unique<Player>();
    player->jumpSpeed = jumpSpeedFor(jumpHeight, jumpTime);
    player->speedFactor = speedFactor;
}

void World::add(std::unique_ptr<Obstacle> o) {
    buckets_[static_cast<int>(o->x) / 2].push_back(o.get());
    obstacles_.push_back(std::move(o));
}

void World::buildLevel() {
    enum class Stack { Spikes, Platforms, DoublePlatforms };
    struct Row {
        int from, to;
        Stack stack;
    };
    using S = Stack;
    // Two halves; the second repeats the first shifted by 208.
    static const Row rows[] = {
        {38, 42, S::Spikes},
        {64, 66, S::Spikes},
        {74, 76, S::Spikes},
        {96, 100, S::Spikes},
        {134, 140, S::Platforms},
        {156, 162, S::Platforms},
        {180, 184, S::Platforms},
        {186, 192, S::DoublePlatforms},
        {194, 200, S::Platforms},
        {246, 250, S::Spikes},
        {272, 274, S::Spikes},
        {282, 284, S::Spikes},
        {304, 308, S::Spikes},
        {342, 348, S::Platforms},
        {364, 370, S::Platforms},
        {388, 392, S::Platforms},
        {394, 400, S::DoublePlatforms},
        {402, 408, S::Platforms},
    };
    for (const Row& row : rows) {
        for (int ix = row.from; ix <= row.to; ix += 2) {
            const float x = static_cast<float>(ix);
            if (row.stack == Stack::Spikes) {
                add(std::make_unique<Spike>(x, 1.0f, 0.0f));
                continue;
            }
            add(std::make_unique<Platform>(x, 3.0f, 0.0f));
            add(std::make_unique<Spike>(x, 1.0f, 0.0f));
            if (row.stack == Stack::DoublePlatforms) {
                add(std::make_unique<Platform>(x, 7.0f, 0.0f));
                add(std::make_unique<Spike>(x, 5.0f, 0.0f));
            }
        }
    }
}
