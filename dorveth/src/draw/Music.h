#pragma once
// The background music through SDL_mixer.
#include <SDL_mixer.h>

#include "FrameLoop.h"

// Opens the audio device; without one the game runs silently.
void openAudio();

// The music file at path as the loop drives it: loaded but silent until the first running
// frame resumes it. A file that fails the size check is not handed to the mixer at all.
class SdlMusic : public MusicControl {
public:
    explicit SdlMusic(const char* path);
    ~SdlMusic() override;
    SdlMusic(const SdlMusic&) = delete;
    SdlMusic& operator=(const SdlMusic&) = delete;
    void play();
    void pause() override;
    void resume() override;
    void rewind() override;

private:
    Mix_Music* music_;
};
