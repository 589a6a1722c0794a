// The fixed level can be won: a search over the real rules, stepped in the order of a playing
// frame (keys, then the advance), finds when to jump at every game speed and several frame
// times, and the schedule found reaches the end again from a fresh world without a death.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "FrameLoop.h"
#include "ScheduleSearch.h"
#include "Spike.h"
#include "World.h"

namespace {

struct SilentMusic : MusicControl {
    void pause() override {}
    void resume() override {}
    void rewind() override {}
};

// The search's view of a run: one world whose player, distance and death are set to this run's
// before each frame and read back after it, so that a run is copied without copying the level.
struct Attempt {
    World* world;
    FrameLoop* loop;
    float dt;
    Player player;
    float distance = 0;
    bool dead = false;

    void load() const {
        *world->player = player;
        world->distance = distance;
        world->dead = dead;
    }
    void save() {
        player = *world->player;
        distance = world->distance;
        dead = world->dead;
    }
    support::Run status() const {
        if (dead) return support::Run::Lost;
        return distance > World::kEndDistance ? support::Run::Won : support::Run::Running;
    }
    bool mayPress(int) const { return player.canJump; }
    void advance(int input) {
        SilentMusic music;
        load();
        if (input) loop->keyDown(Key::Space, *world, music);
        world->dt = dt;
        loop->advance(*world, music);
        save();
    }
    std::tuple<float, float, float, bool, bool, bool> key() const {
        return {player.y, player.verticalSpeed, player.angle, player.canJump, player.onFloor, player.spinning};
    }
    double progress() const { return distance; }
    // The obstacle that ends the run: each near one meets the player of the last frame again.
    std::string why() const {
        char line[128];
        std::snprintf(line, sizeof line, "nothing known at distance %.2f", distance);
        for (int k : bucketsNear(distance))
            for (Obstacle* o : world->bucket(k)) {
                load();
                world->dead = false;
                Player p = *world->player;
                o->collide(p, *world);
                if (!world->dead) continue;
                std::snprintf(line, sizeof line, "%s at x = %.1f, y = %.1f (cube at x = %.2f, height %.2f)",
                              dynamic_cast<Spike*>(o) ? "spike" : "platform", o->x, o->y, player.x, player.y);
            }
        return line;
    }
};

}  // namespace

TEST(PlayThrough, TheLevelIsWonAtEveryGameSpeedAndFrameTime) {
    for (float factor : kSpeedTable)
        for (float dt : {0.002f, 0.005f, 1.0f / 60, 1.0f / 30, 0.05f}) {
            char at[48];
            std::snprintf(at, sizeof at, "speed x%.1f, %.1f ms frames", factor, dt * 1000);
            World w;
            w.speedFactor = factor;
            w.player->speedFactor = factor;
            FrameLoop loop;
            Attempt start{&w, &loop, dt, *w.player};
            const support::SearchResult found = support::findSchedule(start, 20000000);
            ASSERT_TRUE(found.won) << at << ": " << found.failure();

            // Played again on a fresh world, as the loop plays it.
            World fresh;
            fresh.speedFactor = factor;
            fresh.player->speedFactor = factor;
            FrameLoop again;
            SilentMusic music;
            size_t next = 0;
            for (long frame = 0; frame < 1000000 && !fresh.won() && !fresh.dead; ++frame) {
                if (next < found.presses.size() && found.presses[next].frame == frame) {
                    again.keyDown(Key::Space, fresh, music);
                    ++next;
                }
                fresh.dt = dt;
                again.advance(fresh, music);
            }
            EXPECT_FALSE(fresh.dead) << "died at " << fresh.distance << ", " << at;
            EXPECT_GT(fresh.distance, World::kEndDistance) << at;
            EXPECT_GE(found.presses.size(), 10u) << "the level asks for real jumping";
        }
}

TEST(PlayThrough, WithoutJumpsTheFirstSpikesKill) {
    World w;
    w.dt = 1.0f / 60;
    FrameLoop loop;
    SilentMusic music;
    while (!w.dead && !w.won()) loop.advance(w, music);
    EXPECT_TRUE(w.dead);
    EXPECT_GT(w.distance, 35.0f);
    EXPECT_LT(w.distance, 38.0f);
}
