/*
 * Checks that existingTree returns a directory that exists unchanged, and that for a missing one
 * it throws an error whose message starts with the path asked for.
 */
#include "PlayTree.h"

#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"

TEST(PlayTree, AMissingTreeIsOneFailureThatNamesIt) {
    const support::TempDir dir;
    EXPECT_EQ(support::existingTree(dir.path()), dir.path());
    try {
        support::existingTree(dir.at("play/nowhere"));
        ADD_FAILURE() << "a missing tree was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(dir.at("play/nowhere") + ": no staged play tree"), std::string::npos)
            << e.what();
    }
}
