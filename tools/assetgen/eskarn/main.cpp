// Writes every asset of the eskarn play tree.
#include "eskarn.h"
#include "files.h"

namespace {

bool generate(const std::string& out) {
    return eskarn::writeSurfaces(out) && eskarn::writePanel(out) && eskarn::writeModels(out) && eskarn::writeMusic(out);
}

}  // namespace

int main(int c, char** v) { return ag::generatorMain(c, v, generate); }
