#pragma once
// A line of frames.table as the fixed-clock library (frames.c) reads its script (frames.h).
#include <string>
#include <vector>

struct Script {
    std::string actions;             // for the preloaded library
    std::vector<std::string> shots;  // the names it writes
    long lastFrame = 0;              // the frame of the last action or step into play
};

// The line's actions, with "play" as the given steps into play; false on one it cannot read.
bool expandScript(const std::string& line, const std::string& intoPlay, Script& out);
