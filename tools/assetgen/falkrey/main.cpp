// Writes every asset of the falkrey play tree.
#include "falkrey.h"
#include "files.h"

namespace {

bool generate(const std::string& out) {
    return falkrey::writeCourse(out) && falkrey::writeTextures(out) && falkrey::writePictures(out) &&
           falkrey::writeModel(out) && falkrey::writeMusic(out);
}

}  // namespace

int main(int c, char** v) { return ag::generatorMain(c, v, generate); }
