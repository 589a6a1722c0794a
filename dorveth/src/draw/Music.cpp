/*
 * Plays a music file through SDL_mixer, handing it over only once the file check has passed; a
 * file that is refused or does not load is reported on standard error and leaves a null music.
 */
#include "Music.h"

#include <cstdio>
#include <string>

#include "Assets.h"
#include "FileCheck.h"

namespace {

Mix_Music* loadMusic(const char* path) {
    const hexabound::FileCheck check = hexabound::checkFile(path, assets::kMusicBytes);
    if (!check.readable()) {
        std::fprintf(stderr, "%s\n", check.why.c_str());
        return nullptr;
    }
    Mix_Music* music = Mix_LoadMUS(path);
    if (!music) std::fprintf(stderr, "No se pudo cargar la música %s: %s\n", path, Mix_GetError());
    return music;
}

}  // namespace

void openAudio() { Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024); }

SdlMusic::SdlMusic(const char* path) : music_(loadMusic(path)) {}

SdlMusic::~SdlMusic() {
    if (music_) Mix_FreeMusic(music_);
}

void SdlMusic::play() {
    // Started and paused at once, so that a later resume has something to continue.
    Mix_PlayMusic(music_, 1);
    Mix_PauseMusic();
}

void SdlMusic::pause() { Mix_PauseMusic(); }
void SdlMusic::resume() { Mix_ResumeMusic(); }
void SdlMusic::rewind() { Mix_RewindMusic(); }
