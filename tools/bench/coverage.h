/* What the coverage counter (coverage.c) and the floor program (floor.cpp) share.
 *
 * The coverage file, one record a line:
 *   window <width> <height>
 *   clear <mask>                     once per glClear of the frame, in order (mask in decimal)
 *   bucket <w> <h> <internal format> <min filter> <mag filter> <depth-tested 0/1> <pixels>
 *   unmatched <pixels>               pixels of a colour no bucket has (should be 0)
 *   fragments <n>                    fragments that passed the depth test, over or under others
 *   rasterized <n>                   fragments drawn, those the depth test hides too
 *   draws <n>                        draw calls (a glBegin, a glDrawArrays, a glCallList...)
 *   frames <n>                       ID frames the counts are the mean of
 * A bucket is one texture (w = h = 0 for untextured drawing) with the pixels it covers in the
 * finished frame; its depth test is the one most of those pixels were drawn with. */
#pragma once

#include <stdint.h>

#define COVERAGE_FILE_ENV "HEXABOUND_COVERAGE_FILE"
/* ID frames begin once this file exists, so that the counted frames are frames of play. */
#define COVERAGE_START_ENV "HEXABOUND_COVERAGE_START"
/* Or, in place of the file, "<swap>,<every>": they begin after that swap (counted from 1), one
 * every <every> frames, so that the counted frames are spread over frames timed from that swap. */
#define COVERAGE_SPAN_ENV "HEXABOUND_COVERAGE_SPAN"
/* One ID frame every this many frames, until this many were counted (of each kind: the frames
 * counted are twice as many). */
#define COVERAGE_EVERY 4
#define COVERAGE_FRAMES 8
/* More textures than this in one game are counted together as unmatched. */
#define COVERAGE_MAX_BUCKETS 1000

/* The means of count sums over n frames, split by largest remainder: each mean is its sum / n
 * rounded down or up, and together they make the rounded mean of the sums' total. Rounding each
 * on its own could give a window that frames cover whole more pixels than it has. rest[] is
 * scratch space of count entries. */
static inline void coverageMeans(const uint64_t* sums, int count, uint64_t n, uint64_t* means, uint64_t* rest) {
    uint64_t total = 0, split = 0;
    for (int i = 0; i < count; ++i) {
        total += sums[i];
        means[i] = sums[i] / n;
        rest[i] = sums[i] - means[i] * n;
        split += means[i];
    }
    for (const uint64_t whole = (total + n / 2) / n; split < whole; ++split) {
        int most = -1;
        for (int i = 0; i < count; ++i)
            if (rest[i] > 0 && (most < 0 || rest[i] > rest[most])) most = i;
        if (most < 0) break;
        means[most] += 1;
        rest[most] = 0;
    }
}
