/*
 * Words the message for a game that cannot find its files, from the working directory and the
 * directory of the running executable.
 */
#include "StartDirectory.h"

#include <filesystem>
#include <iostream>
#include <system_error>

namespace hexabound {

std::string wrongDirectoryLine(const std::string& game, const std::string& probe, const std::string& workingDir,
                               const std::string& exeDir) {
    namespace fs = std::filesystem;
    // With an error code these calls do not throw; a path that cannot be examined counts as not
    // there, or not the same.
    std::error_code error;
    const fs::path probePath = fs::path(workingDir) / probe;
    if (fs::exists(probePath, error)) return {};
    // Compares the directories themselves, not their spelling, so a symbolic link to exeDir counts
    // as exeDir.
    if (fs::equivalent(workingDir, exeDir, error))
        return game + ": " + probe + " is missing from " + workingDir + "; its files are incomplete";
    return game + ": cannot find its files from " + workingDir + ": run it from " + exeDir +
           ", as \"./hexabound play " + game + "\" or the installed command \"" + game + "\" does";
}

void reportWrongDirectory(const std::string& game, const std::string& probe) {
    namespace fs = std::filesystem;
    std::error_code error;
    const std::string here = fs::current_path(error).string();
    // On Linux this link leads to the running executable, whatever directory it was started from.
    const std::string home = fs::read_symlink("/proc/self/exe", error).parent_path().string();
    const std::string line = wrongDirectoryLine(game, probe, here, home);
    if (!line.empty()) std::cerr << line << std::endl;
}

}  // namespace hexabound
