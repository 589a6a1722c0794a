/* The record a measured program's swap counter shares with the benchmark. */
#pragma once
#include <stdint.h>

#define SWAPCOUNT_FILE_ENV "HEXABOUND_SWAPCOUNT_FILE"
/* "<from>,<to>": the clocks at swaps from and to (counted from 1) are kept in the record, so
 * that the frames swapped by from + 1 .. to are timed exactly, however fast they come. */
#define SWAPCOUNT_SPAN_ENV "HEXABOUND_SWAPCOUNT_SPAN"
/* Swap times kept: at 100 000 frames a second, more than the benchmark lets pass unread. */
#define SWAPCOUNT_RING 16384

struct SwapRecord {
    uint64_t sequence;      /* odd while an update is being written */
    uint64_t swaps;         /* buffer swaps so far */
    uint64_t cpuNs;         /* process CPU time at the last swap */
    uint64_t monoNs;        /* CLOCK_MONOTONIC at the last swap */
    uint64_t firstSwapNs;   /* CLOCK_MONOTONIC at the first swap */
    uint64_t pid;           /* the measured process, noted when the counter is loaded into it */
    uint64_t spanCpuNs[2];  /* process CPU time at the span's first and last swap */
    uint64_t spanMonoNs[2]; /* CLOCK_MONOTONIC at them */
};

/* The shared file: the record, then the times of the latest swaps. Swap n (counted from 1)
 * writes its CLOCK_MONOTONIC into swapNs[(n - 1) % SWAPCOUNT_RING] before swaps becomes n, so
 * swap n + SWAPCOUNT_RING overwrites it while swaps is n + SWAPCOUNT_RING - 1. */
struct SwapShared {
    struct SwapRecord record;
    uint64_t swapNs[SWAPCOUNT_RING];
};
