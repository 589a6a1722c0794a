#pragma once
// A music player that only writes down what it was asked.
#include <string>
#include <vector>

#include "Music.h"

class RecordingMusic : public Music {
public:
    void start(const std::string& path, bool play) override { calls.push_back((play ? "play " : "load ") + path); }
    void halt() override { calls.push_back("halt"); }
    void pause() override { calls.push_back("pause"); }
    void resume() override { calls.push_back("resume"); }

    std::vector<std::string> calls;
};
