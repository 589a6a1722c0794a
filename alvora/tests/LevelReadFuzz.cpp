// Fuzz entry point of the level as the game reads it: the bytes become the level file, which
// is checked, read and parsed, and a level is built from it and run for a frame.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Level.h"
#include "Painter.h"

namespace {

struct StoppedClock : Clock {
    uint32_t ticks() const override { return 0; }
};

// The models and textures are the platform's; the rules only say that one was built.
struct NoLoader : ObjectLoader {
    void objectBuilt(ObjectKind) override {}
};

// Written for each input and removed after it: libFuzzer may end the process without running
// exit handlers, and nothing may be left in the temporary directory.
const std::string& levelPath() {
    static const std::string path =
        std::string(P_tmpdir) + "/alvora_level_read_fuzz-" + std::to_string(getpid()) + ".xml";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = std::fopen(levelPath().c_str(), "wb");
    if (!f) return 0;
    const bool written = std::fwrite(data, 1, size, f) == size;
    if (std::fclose(f) != 0 || !written) {
        std::remove(levelPath().c_str());
        return 0;
    }
    Settings settings;
    StoppedClock clock;
    NoLoader loader;
    MenuActions actions;
    Level level(LevelContext{settings, clock, loader, actions, Viewport{}, levelPath()});
    Frame frame;
    frame.frameTime = 16;
    level.update(frame);
    std::remove(levelPath().c_str());
    return 0;
}
