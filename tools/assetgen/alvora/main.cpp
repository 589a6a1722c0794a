// Generator of alvora's play tree: models, textures, fonts and the level.
#include <string>

#include "Assets.h"
#include "alvora.h"
#include "files.h"

namespace {

bool generate(const std::string& outDir) {
    bool ok = alvora::writeModels(outDir);
    ok = alvora::writeTextures(outDir) && ok;
    ok = alvora::writeLevel(outDir) && ok;
    // The HUD and button face, and the heavier one of the titles.
    ok = ag::copyFont("DejaVuSans-Bold.ttf", outDir + "/" + assets::kFontDir + assets::kTextFont) && ok;
    ok = ag::copyFont("DejaVuSansCondensed-Bold.ttf", outDir + "/" + assets::kFontDir + assets::kTitleFont) && ok;
    return ok;
}

}  // namespace

int main(int c, char** v) { return ag::generatorMain(c, v, generate); }
