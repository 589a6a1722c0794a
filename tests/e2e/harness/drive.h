#pragma once
// How each game is driven from its first screen: share/games.table, read by the benchmark
// and the installed-game test.
#include <string>
#include <vector>

#include "e2e.h"

namespace e2e {

struct GameDrive {
    std::string game;
    int width = 0, height = 0;  // the window the game opens
    std::string intoPlay;       // steps from the first screen into play
    std::string intoPause;      // steps from play into the pause screen ("" where there is none)
    std::string quit;           // steps that end the game from its first screen
    int quitStatus = 0;         // its exit status after them
};

// Every well-formed line of the table (the build's copy by default); a bad line is
// reported on stderr and skipped.
std::vector<GameDrive> readDriveTable(const std::string& path = "");
// The entry of one game, or false.
bool findDrive(const std::string& game, GameDrive& out, const std::string& path = "");
// Performs steps ("key:Return click:320,200 wait:500"); false on a step it cannot read.
bool perform(App& app, const std::string& steps);

// Inside a test: starts an installed game from its command with runDir as working directory,
// expects the table's window size, the window class its desktop entry names and a drawn first
// screen (saved as the shot), then quits it with the table's steps and expects the table's exit status.
void checkStartsFromCommandAndQuits(const std::string& game, const std::string& command,
                                    const std::string& desktopEntry, const std::string& runDir,
                                    const std::string& shot);

// One way of damaging a play tree: the files (relative to the tree's root) and how, and what
// the game does then: exitStatus -1, it starts, goes into play and quits with the table's steps;
// otherwise it ends by itself with that status.
struct DamageRow {
    std::vector<std::string> files;
    Damage kind;
    int exitStatus = -1;
};

// Inside a test, for each row: a copy of the game's play tree with the row's files damaged. The
// game names every damaged file on standard error (for HugePicture, those it refuses: at least
// one), goes on as the row says, shows no sanitizer report and stays under maxPeakMb at its peak.
// A row that cannot be made here (Unreadable, for root) is said and passed over.
void checkDamage(const std::string& game, const std::vector<DamageRow>& rows, int maxPeakMb = 1536);

}  // namespace e2e
