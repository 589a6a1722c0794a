// Writes every asset of the cindral play tree.
#include "cindral.h"
#include "files.h"

namespace {

bool generate(const std::string& out) {
    return cindral_assets::writeSceneTextures(out) && cindral_assets::writeOverlayPictures(out) &&
           cindral_assets::writeHero(out);
}

}  // namespace

int main(int c, char** v) { return ag::generatorMain(c, v, generate); }
