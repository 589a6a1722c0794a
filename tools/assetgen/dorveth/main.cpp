// Writes every asset of the dorveth play tree: quad-only models with their materials, track
// and obstacle textures, the menu, progress, pause and win pictures, and the background music.
#include <string>

#include "dorveth.h"
#include "files.h"

namespace dorveth {

std::string treePath(const std::string& outDir, const char* gamePath) {
    std::string p = gamePath;
    if (p.rfind("../", 0) == 0) p = p.substr(3);
    return outDir + "/" + p;
}

}  // namespace dorveth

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
