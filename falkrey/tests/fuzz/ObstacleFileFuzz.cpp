// The obstacle file reader on arbitrary bytes, then the contact test around what it read.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "PieceSet.h"

namespace {

// A few probes at and around the first pieces of each kind, and on the open track.
void probe(PieceSet& set) {
    auto around = [&](float x, float y) {
        for (float dy : {0.0f, 0.4f, 1.0f})
            for (float dx : {-0.5f, 0.0f}) {
                set.probeX = x + dx;
                set.probeY = y + dy;
                (void)set.contact();
            }
    };
    const size_t kFirst = 4;
    for (size_t i = 0; i < set.spikes.size() && i < kFirst; ++i) around(set.spikes[i].x, set.spikes[i].y);
    for (size_t i = 0; i < set.blocks.size() && i < kFirst; ++i) around(set.blocks[i].x, set.blocks[i].y);
    for (size_t i = 0; i < set.triples.size() && i < kFirst; ++i) around(set.triples[i].x, set.triples[i].y);
    around(0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream log;  // what a person would read on standard error
    PieceSet set(in, "fuzz input", log);
    probe(set);
    return 0;
}
