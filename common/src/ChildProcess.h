#pragma once
// An importer we do not build can crash, loop or write out of bounds on a file a user drops in;
// run in a child process, it can only fail to answer.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace hexabound {

struct ChildOutcome {
    bool ok = false;
    std::string bytes;  // the child's answer
    std::string why;    // why there is none: "crashed (signal 11)", "said no", "took longer than 2000 ms", ...
};

// Runs work in a forked child, which fills out and returns true to answer. The child ends with
// _exit, so none of the parent's exit handlers or buffered output run twice, and a fault in it
// ends it with the signal, whatever handler the parent installed. A child that runs past limit
// or answers more than maxBytes is killed.
ChildOutcome runInChild(const std::function<bool(std::string& out)>& work, std::chrono::milliseconds limit,
                        std::size_t maxBytes);

}  // namespace hexabound
