// Writes every asset of the dorveth play tree: quad-only models with their materials, track
// and obstacle textures, the menu, progress, pause and win pictures, and the background music.
#include <string>

#include "dorveth.h"
#include "files.h"

namespace {

bool generate(const std::string& outDir) {
    bool ok = dorveth::writeModels(outDir);
    ok = dorveth::writeTextures(outDir) && ok;
    ok = dorveth::writePictures(outDir) && ok;
    ok = dorveth::writeMusic(outDir) && ok;
    return ok;
}

}  // namespace

int main(int c, char** v) { return ag::generatorMain(c, v, generate); }
