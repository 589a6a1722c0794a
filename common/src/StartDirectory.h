#pragma once
// A game reads its files relative to the working directory, so it runs from the directory that
// holds its executable; started anywhere else it finds nothing, and says where to run it from.
#include <string>

namespace hexabound {

// The line for a game whose probe, a file it always reads at start-up, is not there; empty when
// it is. Started from another directory than exeDir it names the one to run from; started in
// exeDir itself, the tree is incomplete and the line names the missing file.
std::string wrongDirectoryLine(const std::string& game, const std::string& probe, const std::string& workingDir,
                               const std::string& exeDir);

// Writes that line, if there is one, on standard error for the running program.
void reportWrongDirectory(const std::string& game, const std::string& probe);

}  // namespace hexabound
