// Writes every asset of the eskarn play tree.
#include "eskarn_assets.h"
#include "files.h"

namespace eskarn {

std::string treePath(const std::string& outDir, const char* gamePath) {
    std::string p = gamePath;
    if (p.rfind("../", 0) == 0) p = p.substr(3);
    return outDir + "/" + p;
}

}  // namespace eskarn

namespace {

bool generate(const std::string& out) {
    return eskarn::writeSurfaces(out) && eskarn::writePanel(out) && eskarn::writeModels(out) &&
           eskarn::writeMusic(out);
}

}  // namespace

int main(int c, char** v) { return ag::generatorMain(c, v, generate); }
