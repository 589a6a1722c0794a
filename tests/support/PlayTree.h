#pragma once
// Unit-test support: paths into the game's staged play tree, from the PLAY_TREE (the tree's root)
// and RUN_DIR (where the executable runs) definitions that a game's unit tests are built with.
// A missing tree is one clear failure, thrown, instead of a failed check for every file in it.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace support {

// dir itself, or an exception that names it when the assets have not been generated into it.
inline std::string existingTree(const std::string& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        throw std::runtime_error(dir + ": no staged play tree here; build the game's play_<game> target first");
    return dir;
}

#ifdef RUN_DIR
// The run directory, where the game's relative asset paths resolve.
inline std::string runDir() { return existingTree(RUN_DIR); }
// The path of an asset, named as the game names it, inside the run directory.
inline std::string inRunDir(const std::string& name) { return runDir() + "/" + name; }
#endif

#ifdef PLAY_TREE
// The root of the game's staged tree.
inline std::string playTree() { return existingTree(PLAY_TREE); }
// The path of name inside the staged tree's root.
inline std::string inPlayTree(const std::string& name) { return playTree() + "/" + name; }
#endif

}  // namespace support
