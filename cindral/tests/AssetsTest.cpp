#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Assets.h"
#include "Modelo.h"

using namespace cindral;

namespace {

std::string inRunDir(const char* path) { return std::string(RUN_DIR) + "/" + path; }

}  // namespace

TEST(Assets, EveryPathIsInThePlayTree) {
    std::vector<const char*> paths = {assets::kHeroModel, assets::kPrismaTierra, assets::kMetal,   assets::kJugador,
                                      assets::kPlayer,    assets::kCrashFont,    assets::kControles};
    paths.insert(paths.end(), assets::kPausa.begin(), assets::kPausa.end());
    for (const char* p : paths) EXPECT_TRUE(std::filesystem::is_regular_file(inRunDir(p))) << p;
}

TEST(Assets, TheHeroModelReadsCleanly) {
    const auto hero = cargarModelo(inRunDir(assets::kHeroModel), 1.0);
    ASSERT_GT(hero->caras.size(), 100u);
    for (const Cara& f : hero->caras) {
        ASSERT_GE(f.posiciones.size(), 3u);
        ASSERT_EQ(f.texturas.size(), f.posiciones.size());
        ASSERT_EQ(f.normales.size(), f.posiciones.size());
    }
}
