// The decorative model of falkrey.
#include "falkrey.h"
#include "mesh.h"

namespace falkrey {

bool writeModel(const std::string& outDir) {
    // The game's name in block letters; the game scales it to a twentieth.
    ag::Mesh text = ag::solidBlockText("HEXABOUND", 3.0f, 6.0f);
    ag::ObjOptions options;
    options.objectName = "HEXABOUND_VX";
    return ag::writeObj(treePath(outDir, assets::kModelFile), text, "", options);
}

}  // namespace falkrey
