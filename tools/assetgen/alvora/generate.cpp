// Generator of alvora's play tree: models, textures, fonts and the level.
#include <string>

#include "alvora_assets.h"
#include "files.h"

namespace {

bool generate(const std::string& outDir) {
    const std::string assets = outDir + "/assets";
    bool ok = alvora::writeModels(assets + "/objects");
    ok = alvora::writeTextures(assets + "/textures") && ok;
    ok = alvora::writeLevel(assets + "/levels") && ok;
    // The HUD and button face, and the heavier one of the titles.
    ok = ag::copyFont("DejaVuSans-Bold.ttf", assets + "/fonts/PUSAB___.ttf") && ok;
    ok = ag::copyFont("DejaVuSansCondensed-Bold.ttf", assets + "/fonts/OXYGENE1.ttf") && ok;
    return ok;
}

}  // namespace

int main(int c, char** v) { return ag::generatorMain(c, v, generate); }
