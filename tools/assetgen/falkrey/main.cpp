// Writes every asset of the falkrey play tree.
#include "falkrey.h"
#include "files.h"

namespace falkrey {

std::string treePath(const std::string& outDir, const char* gamePath) {
    std::string p = gamePath;
    if (p.rfind("../", 0) == 0) p = p.substr(3);
    return outDir + "/" + p;
}

}  // namespace falkrey

namespace {

bool generate(const std::string& out) {
    return falkrey::writeCourse(out) && falkrey::writeTextures(out) && falkrey::writePictures(out) &&
           falkrey::writeModel(out) && falkrey::writeMusic(out);
}

}  // namespace

int main(int c, char** v) { return ag::generatorMain(c, v, generate); }
