/* The record a measured program's swap counter shares with the benchmark. */
#pragma once
#include <stdint.h>

#define SWAPCOUNT_FILE_ENV "HEXABOUND_SWAPCOUNT_FILE"

struct SwapRecord {
    uint64_t sequence;    /* odd while an update is being written */
    uint64_t swaps;       /* buffer swaps so far */
    uint64_t cpuNs;       /* process CPU time at the last swap */
    uint64_t monoNs;      /* CLOCK_MONOTONIC at the last swap */
    uint64_t firstSwapNs; /* CLOCK_MONOTONIC at the first swap */
};
