#include "SoundEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>

#include "Assets.h"
#include "FileCheck.h"

std::unique_ptr<SoundEngine> SoundEngine::create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        std::cerr << "No sound: " << SDL_GetError() << std::endl;
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) < 0) {
        std::cerr << "No sound: " << Mix_GetError() << std::endl;
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SoundEngine>(new SoundEngine());
}

SoundEngine::~SoundEngine() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundEngine::playLooped(const std::string& path) {
    if (!music_ || musicPath_ != path) {
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
        musicPath_ = path;
        const hexabound::FileCheck check = hexabound::checkFile(path, assets::kMaxMusicBytes);
        if (!check.readable()) {
            std::cerr << "Music could not be loaded: " << check.why << std::endl;
            return;
        }
        music_ = Mix_LoadMUS(path.c_str());
        if (!music_) {
            std::cerr << "Music could not be loaded: " << path << ": " << Mix_GetError() << std::endl;
            return;
        }
    }
    if (Mix_PlayMusic(music_, -1) < 0) std::cerr << "Music could not be played: " << Mix_GetError() << std::endl;
}

void SoundEngine::stopAll() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
}
