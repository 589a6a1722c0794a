// The surfaces of dorveth: the platform slab, the spike stone and the track's grass.
#include <string>

#include "dorveth.h"
#include "image.h"
#include "textures.h"

namespace dorveth {

bool writeTextures(const std::string& outDir) {
    bool ok = ag::writePng(treePath(outDir, assets::kPlatformTexture), ag::slabTexture(128, 16));
    ok = ag::writeJpeg(treePath(outDir, assets::kSpikeTexture), ag::stoneTexture(128, 3)) && ok;
    ok = ag::writePng(treePath(outDir, assets::kTrackTopTexture), ag::grassTexture(128, 1)) && ok;
    ok = ag::writePng(treePath(outDir, assets::kTrackSideTexture), ag::grassSideTexture(128, 0.25f, 15)) && ok;
    return ok;
}

}  // namespace dorveth
