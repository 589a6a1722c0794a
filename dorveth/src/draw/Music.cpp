/*
 * Plays one music file through SDL_mixer for the frame loop. The constructor loads it, play() must
 * come before the loop's calls, and those act on the mixer's single music stream.
 */
#include "Music.h"

#include <cstdio>
#include <string>

#include "FileCheck.h"

namespace {

Mix_Music* loadMusic(const char* path) {
    const std::string problem = files::whyNotReadable(path, files::kMusicBytes);
    if (problem.empty()) return Mix_LoadMUS(path);
    std::fprintf(stderr, "No se pudo cargar la música %s: %s\n", path, problem.c_str());
    return nullptr;
}

}  // namespace

void openAudio() { Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024); }

SdlMusic::SdlMusic(const char* path) : music_(loadMusic(path)) {}

void SdlMusic::play() {
    // Started and paused at once, so the first resume() begins the track.
    Mix_PlayMusic(music_, 1);
    Mix_PauseMusic();
}

void SdlMusic::pause() { Mix_PauseMusic(); }
void SdlMusic::resume() { Mix_ResumeMusic(); }
void SdlMusic::rewind() { Mix_RewindMusic(); }
