/*
 * Holds the list of asset paths and the files of the play tree to each other in both directions,
 * then loads the hero model from that tree and checks that its faces are complete.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Assets.h"
#include "Modelo.h"
#include "PlayTree.h"

using namespace cindral;

TEST(Assets, EveryPathIsInThePlayTree) {
    std::set<std::string> seen;
    for (const char* p : assets::kRutas) {
        // Stops before a null pointer reaches insert, which would build a std::string from it.
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(seen.insert(p).second) << p << " listed twice";
        EXPECT_TRUE(std::filesystem::is_regular_file(support::inRunDir(p))) << p;
    }
}

// The generator writes nothing the list leaves out (the program and the build's stamp sit at the top).
TEST(Assets, EveryGeneratedFileIsListed) {
    namespace fs = std::filesystem;
    const std::set<std::string> listed(assets::kRutas.begin(), assets::kRutas.end());
    int files = 0;
    const std::string runDir = support::runDir();
    for (const auto& e : fs::recursive_directory_iterator(runDir)) {
        const fs::path relative = fs::relative(e.path(), runDir);
        if (!e.is_regular_file() || relative.parent_path().empty()) continue;
        EXPECT_EQ(listed.count(relative.generic_string()), 1u) << relative;
        ++files;
    }
    // When the checks above pass, each file found is a different listed path, so equal counts mean
    // that none is missing.
    EXPECT_EQ(files, int(listed.size()));
}

TEST(Assets, TheHeroModelReadsCleanly) {
    const auto hero = cargarModelo(support::inRunDir(assets::kHeroModel), 1.0);
    // A model that could not be read has no faces, and the loop below would then pass without
    // checking anything.
    ASSERT_GT(hero->caras.size(), 100u);
    for (const Cara& f : hero->caras) {
        ASSERT_GE(f.posiciones.size(), 3u);
        ASSERT_EQ(f.texturas.size(), f.posiciones.size());
        ASSERT_EQ(f.normales.size(), f.posiciones.size());
    }
}
