#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "music.h"

#ifdef MUSIC_WITH_SDL2
#include <SDL.h>
#include <SDL_mixer.h>
#else
#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#endif

#include "scratch_dir.h"

namespace {

const ag::Pcm& loop() {
    static ag::Pcm pcm = [] {
        ag::SongStyle style;
        style.bars = 2;
        return ag::synthesizeLoop(style);
    }();
    return pcm;
}

class Mixer : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }
    void expectPlays(const std::string& path) {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        ASSERT_NE(music, nullptr) << path << ": " << Mix_GetError();
        EXPECT_EQ(Mix_PlayMusic(music, -1), 0) << Mix_GetError();
        SDL_Delay(100);
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        Mix_HaltMusic();
        Mix_FreeMusic(music);
    }
};

}  // namespace

TEST(Song, IsMusicNotATestTone) {
    const ag::Pcm& pcm = loop();
    EXPECT_NEAR(pcm.seconds(), 2 * 4 * 60.0 / 128.0, 0.01);
    // Loudness changes beat by beat (drums) and the pitch content changes over the bar:
    // compare the zero-crossing rate of the eight beats.
    size_t frames = pcm.samples.size() / 2, beat = frames / 8;
    double minRate = 1e9, maxRate = 0, peak = 0;
    for (int b = 0; b < 8; ++b) {
        int crossings = 0;
        for (size_t i = b * beat + 1; i < (b + 1) * beat; ++i) {
            if ((pcm.samples[2 * i] >= 0) != (pcm.samples[2 * i - 2] >= 0)) ++crossings;
            peak = std::max(peak, std::fabs(double(pcm.samples[2 * i])));
        }
        minRate = std::min(minRate, double(crossings));
        maxRate = std::max(maxRate, double(crossings));
    }
    EXPECT_GT(peak, 20000);
    EXPECT_GT(maxRate, minRate * 1.1);
}

#ifdef MUSIC_WITH_SDL2
TEST_F(Mixer, Sdl2MixerDecodesOggAndMp3) {
    ASSERT_TRUE(ag::writeOgg(tempDir() + "/loop.ogg", loop()));
    ASSERT_TRUE(ag::writeMp3(tempDir() + "/loop.mp3", loop()));
    expectPlays(tempDir() + "/loop.ogg");
    expectPlays(tempDir() + "/loop.mp3");
}
#else
TEST_F(Mixer, SdlMixer12DecodesOggAndMp3) {
    ASSERT_TRUE(ag::writeOgg(tempDir() + "/loop.ogg", loop()));
    ASSERT_TRUE(ag::writeMp3(tempDir() + "/loop.mp3", loop()));
    expectPlays(tempDir() + "/loop.ogg");
    expectPlays(tempDir() + "/loop.mp3");
}
#endif
