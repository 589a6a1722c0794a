// The shipped course can be won: a jump schedule, found over the real rules, carries the
// runner from x = 0 past the finish without a death, at both speeds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Assets.h"
#include "Game.h"
#include "PieceSet.h"
#include "PlayTree.h"
#include "ScheduleSearch.h"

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

// The search's view of a run: a state after a frame's physics, its Space still to come.
struct Course {
    PieceSet* set;
    Game game;
    bool died = false;
    float diedX = 0, diedY = 0;  // where the probe touched

    void frame() {
        checkWin(game);
        if (game.state == Screen::Win) return;
        if (step(game, *set)) return;
        died = true;
        diedX = set->probeX;
        diedY = set->probeY;
    }
    support::Run status() const {
        if (died) return support::Run::Lost;
        return game.state == Screen::Win ? support::Run::Won : support::Run::Running;
    }
    bool mayPress(int) const { return game.runner.jumpState == JumpState::OnGround; }
    void advance(int input) {
        if (input) pressSpace(game);
        frame();
    }
    std::tuple<float, JumpState, float, int> key() const {
        const Runner& r = game.runner;
        return {r.y, r.jumpState, r.jumpClock, r.groundLevel};
    }
    double progress() const { return died ? diedX : game.runner.x; }
    // The spike or block nearest to where the runner died.
    std::string why() const {
        const char* kind = "nothing";
        float x = 0, y = 0, best = INFINITY;
        const auto consider = [&](const char* k, float px, float py) {
            const float d = std::hypot(px - diedX, py - diedY);
            if (d >= best) return;
            best = d;
            kind = k;
            x = px;
            y = py;
        };
        for (const Pincho& p : set->spikes) consider("spike", p.x, p.y);
        for (const Bloque& b : set->blocks) consider("block", b.x, b.y);
        char line[96];
        std::snprintf(line, sizeof line, "%s at x = %.1f, y = %.1f (runner at x = %.2f, y = %.2f)", kind, x, y, diedX,
                      diedY);
        return line;
    }
};

void playThrough(bool fast) {
    PieceSet set(support::inRunDir(assets::kObstacleFile));
    ASSERT_TRUE(set.ok());
    ASSERT_GT(set.spikes.size() + set.blocks.size() + set.triples.size(), 20u);
    Game start;
    start.state = Screen::Playing;
    start.settings.fast = fast;
    Course course{&set, start};
    course.frame();
    const support::SearchResult found = support::findSchedule(course, 5000000);
    ASSERT_TRUE(found.won) << found.failure();

    // Replay the schedule from a fresh start, as the loop would.
    std::set<long> jumps;
    for (const support::Press& p : found.presses) jumps.insert(p.frame);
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
