#pragma once
// The player's table (hexabound_bench --player): what a person playing on a small machine gets.
#include <vector>

#include "drive.h"

// Measures each game runs times, seconds on each of its screens, and prints one row a game:
// frames per second in play, the 99th percentile and the longest interval between frames in
// play, the CPU time per frame in play (every thread's, in real time), the CPU the process takes on its first screen
// and on its pause screen, and the time to its first frame. 0 when every game was measured.
int playerTable(const std::vector<e2e::GameDrive>& games, int runs, double seconds);
