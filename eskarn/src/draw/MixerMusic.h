#pragma once
// The music through SDL2_mixer: one track loaded at each level start.
#include <SDL_mixer.h>

#include "FileRefusals.h"
#include "Music.h"

class MixerMusic : public Music {
public:
    MixerMusic() = default;
    ~MixerMusic() override;
    MixerMusic(const MixerMusic&) = delete;
    MixerMusic& operator=(const MixerMusic&) = delete;

    void start(const std::string& path, bool play) override;
    void halt() override;
    void pause() override;
    void resume() override;
    // Stops and frees the track; before the audio device closes.
    void close();

private:
    Mix_Music* track_ = nullptr;
    FileRefusals refusals_;
};
