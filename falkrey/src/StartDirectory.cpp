#include "StartDirectory.h"

#include <filesystem>
#include <iostream>
#include <system_error>

void reportWrongDirectory(const std::string& game, const std::string& probe) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists(probe, error)) return;
    const fs::path here = fs::current_path(error);
    const fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
    // From its own directory the files are missing, not the directory wrong.
    if (fs::equivalent(here, home, error)) return;
    std::cerr << game << ": cannot find its files from " << here.string() << ": run it from " << home.string()
              << ", as \"./hexabound play " << game << "\" or the installed command \"" << game << "\" does"
              << std::endl;
}
