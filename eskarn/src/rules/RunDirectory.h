#pragma once
// The game reads its files relative to the directory it runs in: the one its executable sits in.
#include <string>

// The line that tells a person started the game from elsewhere; empty when its first file
// was found, or when the game runs from its own directory (its files are missing there, the
// directory is right).
std::string wrongDirectoryLine(bool firstFileFound, const std::string& workingDir, const std::string& executableDir);
