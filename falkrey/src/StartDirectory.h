#pragma once
// The game reads its files relative to the working directory, so it runs from the directory
// that holds its executable.
#include <string>

// When probe, a file the game always reads at start-up, is not there and the working directory
// is not the executable's own, writes one line on standard error saying where to run it from.
void reportWrongDirectory(const std::string& game, const std::string& probe);
