#include "MixerMusic.h"

#include <SDL_mixer.h>

#include <iostream>

#include "Assets.h"

MixerMusic::~MixerMusic() { close(); }

void MixerMusic::close() {
    if (!track_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(track_);
    track_ = nullptr;
}

void MixerMusic::start(const std::string& path, bool play) {
    close();
    // A track that cannot be loaded leaves the level silent.
    if (!refusals_.mayOpen(path, kMusicMaxBytes, std::cerr)) return;
    track_ = Mix_LoadMUS(path.c_str());
    if (!track_)
        refusals_.tellOnce(path + ": cannot be played (" + Mix_GetError() + "); the level runs without music",
                           std::cerr);
    if (track_ && play) Mix_PlayMusic(track_, 1);
}

void MixerMusic::halt() { Mix_HaltMusic(); }
void MixerMusic::pause() { Mix_PauseMusic(); }
void MixerMusic::resume() { Mix_ResumeMusic(); }
