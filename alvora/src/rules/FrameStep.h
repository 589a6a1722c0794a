#pragma once
// The frame stretch and the simulation step of the next frame.
#include <cstdint>

struct FrameTiming {
    uint32_t delayMs = 0;    // to wait before the swap, so that a frame lasts at least 16 ms
    uint32_t frameTime = 0;  // simulation step in ms for the next update, scaled by the game speed
};

// elapsedMs: time spent on the frame before the swap.
FrameTiming frameTiming(uint32_t elapsedMs, float gameSpeed);
