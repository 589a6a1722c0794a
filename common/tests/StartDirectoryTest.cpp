/*
 * Checks the three results of wrongDirectoryLine against a small tree with a bin directory beside
 * its textures.
 */
#include <gtest/gtest.h>

#include "StartDirectory.h"
#include "TempDir.h"

using hexabound::wrongDirectoryLine;

TEST(StartDirectory, SaysWhereToRunFromOrWhichFileIsMissing) {
    support::TempDir tree("common-start");
    const std::string bin = tree.at("bin");
    tree.write("bin/game", "");
    tree.write("texturas/cielo.png", "");
    struct Case {
        std::string probe, workingDir, line;
    };
    // In turn: the probe is there, it is missing although the game runs from bin, and the game
    // runs from the tree's root, where the leading ".." climbs out of the tree.
    const Case cases[] = {
        {"../texturas/cielo.png", bin, ""},
        {"../texturas/suelo.png", bin,
         "brenmoor: ../texturas/suelo.png is missing from " + bin + "; its files are incomplete"},
        {"../texturas/cielo.png", tree.path(),
         "brenmoor: cannot find its files from " + tree.path() + ": run it from " + bin +
             ", as \"./hexabound play brenmoor\" or the installed command \"brenmoor\" does"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrongDirectoryLine("brenmoor", c.probe, c.workingDir, bin), c.line) << c.probe;
}
