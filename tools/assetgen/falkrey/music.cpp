// The music of falkrey.
#include "falkrey.h"
#include "music.h"

namespace falkrey {

bool writeMusic(const std::string& outDir) {
    ag::SongStyle style;
    style.bpm = 136.0f;
    style.bars = 8;
    style.rootNote = 52;  // E3
    style.minor = true;
    style.seed = 606;
    return ag::writeMp3(treePath(outDir, assets::kMusicFile), ag::synthesizeLoop(style));
}

}  // namespace falkrey
