#include "FrameStep.h"

#include "Tuning.h"

FrameTiming frameTiming(uint32_t elapsedMs, float gameSpeed) {
    FrameTiming t;
    uint32_t frame = elapsedMs;
    if (elapsedMs < kMinFrameMs) {
        t.delayMs = kMinFrameMs - elapsedMs;
        frame = kMinFrameMs;
    }
    // Truncated toward zero: 17 ms at x0.25 gives 4.
    t.frameTime = static_cast<uint32_t>(static_cast<float>(frame) * gameSpeed);
    return t;
}

void StillScreenWait::noteFrameDrawn(bool still, bool handledEvents) {
    if (!still) settledFrames_ = 0;
    else if (handledEvents) settledFrames_ = 1;
    else ++settledFrames_;
}
