// The background music of dorveth.
#include <string>

#include "dorveth.h"
#include "music.h"

namespace dorveth {
namespace {

ag::Pcm backgroundMusic() {
    ag::SongStyle style;
    style.bpm = 132.0f;
    style.bars = 36;  // about 65 s: longer than a run at half speed
    style.rootNote = 55;
    style.minor = false;
    style.seed = 404;
    return ag::synthesizeLoop(style);
}

}  // namespace

bool writeMusic(const std::string& outDir) { return ag::writeOgg(treePath(outDir, assets::kMusic), backgroundMusic()); }

}  // namespace dorveth
