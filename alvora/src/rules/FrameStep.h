#pragma once
// The frame stretch and the simulation step of the next frame.
#include <cstdint>

struct FrameTiming {
    uint32_t delayMs = 0;    // to wait before the swap, so that a frame lasts at least 16 ms
    uint32_t frameTime = 0;  // simulation step in ms for the next update, scaled by the game speed
};

// elapsedMs: time spent on the frame before the swap.
FrameTiming frameTiming(uint32_t elapsedMs, float gameSpeed);

// Whether the loop may wait for input instead of drawing the next frame: once a still screen
// (one that cannot change until input arrives) has been drawn in two frames in a row, the
// second without an event, the next frame would show the same picture again. The frame that
// follows a wait steps as the idle frames it spared would have: the last one's step is kept.
class StillScreenWait {
public:
    // After each frame: whether its screen is still, and whether it handled an event.
    void noteFrameDrawn(bool still, bool handledEvents);
    bool mayWait() const { return settledFrames_ >= 2; }

private:
    int settledFrames_ = 0;
};
