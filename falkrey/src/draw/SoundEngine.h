#pragma once
// Background music on SDL2_mixer: one track played in a loop, and stopping everything.
#include <SDL_mixer.h>

#include <memory>
#include <string>

class SoundEngine {
public:
    // Opens the audio device; null when there is none (the game then runs silently).
    static std::unique_ptr<SoundEngine> create();
    ~SoundEngine();
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;

    // Plays the file from its start, looping; a track already playing is replaced. A file
    // that is not to be read (see hexabound::checkFile, at most assets::kMaxMusicBytes) is not played.
    void playLooped(const std::string& path);
    void stopAll();

private:
    SoundEngine() = default;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
};
