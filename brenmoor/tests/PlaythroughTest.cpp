// The course can be won: a search over the real rules, stepped in the order of a playing frame
// (collision, step, keys), finds when to jump at every game speed and at several frame lengths,
// and the schedule found is played again from the start without a hit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "Course.h"
#include "LoopState.h"
#include "Runner.h"
#include "ScheduleSearch.h"
#include "TestSupport.h"

namespace {

// The search's view of a run: a state after a frame's step, its keys still to come.
struct Attempt {
    const Course* course;
    float dt;
    Runner runner;
    LoopState s;
    bool winTexts = false;
    float hitX = 0, hitY = 0;  // where the runner stood when it was hit

    void frame() {
        hitX = runner.x;
        hitY = runner.y;
        winTexts = collide(s, runner, *course);
        if (status() == support::Run::Running) stepRunner(s, runner, *course, dt);
    }
    support::Run status() const {
        if (runner.lives < kLives) return support::Run::Lost;
        return winTexts ? support::Run::Won : support::Run::Running;
    }
    bool mayPress(int) const { return runner.y == course->groundUnder(runner.x); }
    void advance(int input) {
        if (input) playingKeyDown(s, runner, *course, Key::Space);
        frame();
    }
    std::tuple<float, float, float> key() const { return {runner.x, runner.y, runner.vy}; }
    double progress() const { return hitX; }
    // The obstacle the hit test found, looked for as Runner::hits looks.
    std::string why() const {
        const auto name = [this](double x) {
            const Obstaculo* o = course->cellAt(x);
            char line[48];
            std::snprintf(line, sizeof line, "%s %.0f high in cell %d", o && o->deadly ? "spike" : "block",
                          o ? o->height : 0.0f, int(std::floor(x)));
            return std::string(line);
        };
        char at[64];
        std::snprintf(at, sizeof at, " (runner at x = %.2f, y = %.2f)", hitX, hitY);
        const Obstaculo* ahead = course->cellAt(hitX + kFrontReach);
        if (ahead && hitY < ahead->height) return "the side of the " + name(hitX + kFrontReach) + at;
        const Obstaculo* a = course->cellAt(hitX);
        return name(a && a->deadly ? hitX : hitX + kRunnerSide) + at;
    }
};

}  // namespace

TEST(Playthrough, ASearchedScheduleOfJumpsCarriesTheRunnerPastTheGoal) {
    Course course(noTextures());
    const Runner fresh(noTextures());
    const struct {
        const char* name;
        Speed speed;
    } speeds[] = {{"slow", Speed::Slow}, {"normal", Speed::Normal}, {"fast", Speed::Fast}};
    for (const auto& [name, speed] : speeds)
        // Up to 45 ms: from 50 ms frames on, the fast speed steps the runner 0.27 units a frame
        // and no schedule passes the spike in cell 15.
        for (uint32_t frameMs : {5u, 16u, 33u, 45u}) {
            LoopState s;
            s.screen = Screen::Playing;
            s.settings.speed = speed;
            const float dt = stepTime(0, frameMs);
            Attempt start{&course, dt, fresh, s};
            start.frame();
            const support::SearchResult found = support::findSchedule(start, 2000000);
            ASSERT_TRUE(found.won) << frameMs << " ms frames at the " << name << " speed: " << found.failure();

            // Played again from the start as the loop plays it.
            Runner runner = fresh;
            size_t next = 0;
            bool winTexts = false;
            for (long frame = 0; frame < 1000000 && !winTexts; ++frame) {
                winTexts = collide(s, runner, course);
                ASSERT_EQ(runner.lives, kLives) << "hit at frame " << frame << " after jump " << next;
                stepRunner(s, runner, course, dt);
                if (next < found.presses.size() && found.presses[next].frame == frame) {
                    float vy = runner.vy;
                    playingKeyDown(s, runner, course, Key::Space);
                    ASSERT_GT(runner.vy, vy) << "jump " << next << " at x = " << runner.x << " was not from the ground";
                    ++next;
                }
            }
            EXPECT_TRUE(winTexts);
            EXPECT_TRUE(s.won);
            EXPECT_GT(runner.x, Course::goalX);
            EXPECT_EQ(next, found.presses.size());
            EXPECT_GE(found.presses.size(), 20u) << "the course asks for real jumping";
        }
}
