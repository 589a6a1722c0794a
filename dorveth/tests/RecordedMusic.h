#pragma once
// A music control that writes down what the loop asked of it, in order.
#include <string>

#include "FrameLoop.h"

struct RecordedMusic : MusicControl {
    std::string log;
    void pause() override { log += "pause "; }
    void resume() override { log += "resume "; }
    void rewind() override { log += "rewind "; }
};
