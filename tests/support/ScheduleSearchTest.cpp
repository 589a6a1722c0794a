// The schedule search on a toy course: a runner moves one cell a frame and can hop over three
// cells or, where the course allows it, leap over five; a spike under it on the ground ends the run.
#include "ScheduleSearch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace {

using support::Run;

struct Toy {
    static constexpr int kInputs = 2;  // 1 hops, 2 leaps
    const std::set<int>* spikes;
    int goal;
    int inputs = 1;  // how many of the two this course allows
    int x = 0;
    int air = 0;  // frames still to come down in

    Run status() const {
        if (air == 0 && spikes->count(x)) return Run::Lost;
        return x >= goal ? Run::Won : Run::Running;
    }
    bool mayPress(int input) const { return air == 0 && input <= inputs; }
    void advance(int input) {
        ++x;
        if (input != 0) air = input == 1 ? 3 : 5;
        else if (air > 0) --air;
    }
    std::tuple<int> key() const { return {air}; }
    double progress() const { return x; }
    std::string why() const { return "spike at x = " + std::to_string(x); }
};

TEST(ScheduleSearch, FindsAWinningScheduleOrNamesTheObstacleItCannotPass) {
    std::set<int> passable, wall;
    for (int x = 5; x < 400; x += 7) passable.insert(x);
    wall = passable;
    for (int x = 401; x <= 404; ++x) wall.insert(x);  // four in a row: a hop lands on one
    const struct Case {
        const char* name;
        const std::set<int>* spikes;
        int inputs;
        long budget;
        bool won, budgetSpent;
        const char* failure;  // part of the failure line
    } cases[] = {
        {"hops win", &passable, 1, 100000, true, false, ""},
        {"a leap passes the wall", &wall, 2, 100000, true, false, ""},
        // Every hop timing before the wall is tried; the memo keeps that to a few thousand frames.
        {"nothing passes the wall", &wall, 1, 100000, false, false, "cannot pass: spike at x = 404"},
        {"the budget runs out", &passable, 1, 200, false, true, "budget of 200 frames ran out"},
    };
    for (const Case& c : cases) {
        const Toy start{c.spikes, 420, c.inputs};
        const support::SearchResult r = support::findSchedule(start, c.budget);
        EXPECT_EQ(r.won, c.won) << c.name << ": " << r.failure();
        EXPECT_EQ(r.budgetSpent, c.budgetSpent) << c.name;
        EXPECT_NE(r.failure().find(c.failure), std::string::npos) << c.name << ": " << r.failure();
        EXPECT_LE(r.frames, c.budget) << c.name;
        if (!r.won) continue;
        const Toy end = support::replay(start, r.presses, 1000);
        EXPECT_EQ(end.status(), Run::Won) << c.name;
        for (const support::Press& p : r.presses) EXPECT_LE(p.input, c.inputs) << c.name;
    }
}

TEST(ScheduleSearch, PressesComeAsLateAsTheyCan) {
    const std::set<int> spikes = {10};
    const support::SearchResult r = support::findSchedule(Toy{&spikes, 20}, 1000);
    ASSERT_TRUE(r.won) << r.failure();
    ASSERT_EQ(r.presses.size(), 1u);
    EXPECT_EQ(r.presses[0].frame, 9);  // from x = 9, over 10, 11 and 12
    EXPECT_EQ(r.presses[0].input, 1);
}

}  // namespace
