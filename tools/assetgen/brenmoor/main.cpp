// Assets of brenmoor: the course textures, the menu pictures and the two scenery
// models (OBJ/MTL in the subset the game's reader understands, with their images).
#include "brenmoor.h"
#include "files.h"

namespace brenmoor {

std::string fileName(const char* gamePath) {
    const std::string p = gamePath;
    return p.substr(p.rfind('/') + 1);
}

}  // namespace brenmoor

namespace {

// Every part is written even when one fails, so that one report names all that failed.
bool generate(const std::string& out) {
    bool ok = brenmoor::writeWorldTextures(out);
    ok &= brenmoor::writeMenuPictures(out);
    ok &= brenmoor::writeScenery(out);
    return ok;
}

}  // namespace

int main(int c, char** v) { return ag::generatorMain(c, v, generate); }
