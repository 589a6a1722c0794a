// Four loops: one per level, each with a faster twin for the fast speed.
#include <string>

#include "Assets.h"
#include "eskarn.h"
#include "music.h"

namespace eskarn {

namespace {

struct Track {
    int level;
    bool fast;
    float bpm;
    int bars;
    int root;
    bool minor;
    uint32_t seed;
};

// Long enough to cover a level at its speed: the game plays each track once.
constexpr Track kTracks[] = {{1, false, 118, 16, 57, true, 501},
                             {1, true, 164, 16, 57, true, 502},
                             {2, false, 124, 8, 50, false, 503},
                             {2, true, 172, 8, 50, false, 504}};

}  // namespace

bool writeMusic(const std::string& outDir) {
    for (const Track& t : kTracks) {
        ag::SongStyle style;
        style.bpm = t.bpm;
        style.bars = t.bars;
        style.rootNote = t.root;
        style.minor = t.minor;
        style.seed = t.seed;
        const std::string path = musicPath(t.level, t.fast);
        if (!ag::writeMp3(treePath(outDir, path.c_str()), ag::synthesizeLoop(style))) return false;
    }
    return true;
}

}  // namespace eskarn
