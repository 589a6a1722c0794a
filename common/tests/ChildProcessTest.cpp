/*
 * Checks runInChild from the parent's side: a full answer comes back whole, and a child that
 * refuses, crashes, hangs or says too much leaves no bytes and a reason. The last two tests cover
 * what parent and child share at the fork, signal handlers and memory.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include <unistd.h>

#include "ChildProcess.h"

using hexabound::runInChild;
using namespace std::chrono_literals;

TEST(ChildProcess, GivesBackWhatTheChildAnswers) {
    // The child can finish writing only if the parent reads meanwhile. The bound equals the size,
    // so this also shows that an answer of exactly maxBytes is accepted.
    const std::string big(300000, 'x');  // more than a pipe holds at once
    const auto outcome = runInChild(
        [&](std::string& out) {
            out = big;
            return true;
        },
        5000ms, big.size());
    EXPECT_TRUE(outcome.ok) << outcome.why;
    EXPECT_EQ(outcome.bytes, big);
}

TEST(ChildProcess, AChildThatFailsGivesNothingAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<bool(std::string&)> work;
        std::size_t maxBytes;
        std::string why;
    };
    const Case cases[] = {
        {"says no",
         [](std::string& out) {
             // Filled in before refusing, to show that a half-made answer does not come through.
             out = "half";
             return false;
         },
         100, "said no"},
        {"crashes",
         [&](std::string&) {
             std::raise(SIGSEGV);
             return true;
         },
         100, "crashed (signal 11)"},
        {"aborts", [](std::string&) -> bool { std::abort(); }, 100, "crashed (signal 6)"},
        {"hangs",
         [](std::string&) {
             // In a loop because pause returns after a handled signal.
             for (;;) pause();
             return true;
         },
         100, "took longer than 300 ms"},
        {"answers too much",
         [](std::string& out) {
             // One byte over the bound of 999.
             out.assign(1000, 'y');
             return true;
         },
         999, "answered more than 999 bytes"},
    };
    for (const Case& c : cases) {
        // The limit is the same for all the cases, and the reason expected of the one that hangs
        // spells it out.
        const auto outcome = runInChild(c.work, 300ms, c.maxBytes);
        EXPECT_FALSE(outcome.ok) << c.name;
        EXPECT_EQ(outcome.why, c.why) << c.name;
        EXPECT_TRUE(outcome.bytes.empty()) << c.name;
    }
}

// A handler of the parent's (SDL's, a sanitizer's) would write a report or shut the parent's
// window down from the child: the child's fault is its signal alone.
TEST(ChildProcess, AFaultEndsTheChildWhateverHandlerTheParentHas) {
    struct sigaction previous{};
    struct sigaction handler{};
    // Were this handler left in place in the child, it would exit with 42 and the outcome would be
    // "said no" instead of a crash.
    handler.sa_handler = [](int) { _exit(42); };
    sigaction(SIGSEGV, &handler, &previous);
    const auto outcome = runInChild(
        [](std::string&) {
            std::raise(SIGSEGV);
            return true;
        },
        5000ms, 16);
    sigaction(SIGSEGV, &previous, nullptr);
    EXPECT_EQ(outcome.why, "crashed (signal 11)");
}

// The lambda captures by reference, yet the child writes to its own copy of the memory. The answer
// "2" proves that the assignment ran there.
TEST(ChildProcess, TheChildChangesNothingInTheParent) {
    int counter = 1;
    const auto outcome = runInChild(
        [&](std::string& out) {
            counter = 2;
            out = std::to_string(counter);
            return true;
        },
        5000ms, 16);
    EXPECT_EQ(outcome.bytes, "2");
    EXPECT_EQ(counter, 1);
}
