// The shipped course can be won: a jump schedule, found over the real rules, carries the
// runner from x = 0 past the finish without a death, at both speeds.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "Assets.h"
#include "Game.h"
#include "PieceSet.h"

namespace {

// The physics of one frame as the loop runs it. False when the runner died.
bool step(Game& game, PieceSet& set) {
    set.probeX = game.runner.x;  // the probe holds the previous frame's position
    set.probeY = game.runner.y;
    float before = game.runner.x;
    playStep(game, set);
    return game.runner.x > before;
}

void pressSpace(Game& game) { handleEvent(game, {Input::Kind::KeyDown, Key::Space}); }

// Depth first over "jump or not" at the end of every frame on the ground, not jumping
// first, remembering states that lead nowhere.
struct Search {
    PieceSet& set;
    std::set<std::tuple<int, float, JumpState, float, int>> deadEnds;
    std::vector<int> jumps;  // frames that end with Space pressed

    bool from(Game game, int f) {
        for (;; ++f) {
            checkWin(game);
            if (game.state == Screen::Win) return true;
            const Runner& r = game.runner;
            auto key = std::make_tuple(f, r.y, r.jumpState, r.jumpClock, r.groundLevel);
            if (deadEnds.count(key) || f > 20000) return false;
            bool alive = step(game, set);
            if (alive && game.runner.jumpState == JumpState::OnGround) {
                if (from(game, f + 1)) return true;
                pressSpace(game);
                if (from(game, f + 1)) {
                    jumps.push_back(f);
                    return true;
                }
            }
            if (!alive || game.runner.jumpState == JumpState::OnGround) {
                deadEnds.insert(key);
                return false;
            }
        }
    }
};

void playThrough(bool fast) {
    PieceSet set(std::string(RUN_DIR) + "/" + assets::kObstacleFile);
    ASSERT_TRUE(set.ok());
    ASSERT_GT(set.spikes.size() + set.blocks.size() + set.triples.size(), 20u);
    Game start;
    start.state = Screen::Playing;
    start.settings.fast = fast;
    Search search{set, {}, {}};
    ASSERT_TRUE(search.from(start, 0)) << "no jump schedule wins the course";

    // Replay the schedule from a fresh start, as the loop would.
    const std::set<int> jumps(search.jumps.begin(), search.jumps.end());
    Game game = start;
    for (int f = 0; f < 20000; ++f) {
        checkWin(game);
        if (game.state == Screen::Win) break;
        float x = game.runner.x;
        ASSERT_TRUE(step(game, set)) << "died at x " << x;
        if (jumps.count(f)) pressSpace(game);
    }
    EXPECT_EQ(game.state, Screen::Win);
    EXPECT_GT(jumps.size(), 15u);  // the course asks for real jumping
}

}  // namespace

TEST(PlayThrough, FastCourseCanBeWon) { playThrough(true); }
TEST(PlayThrough, SlowCourseCanBeWon) { playThrough(false); }
