#pragma once
// Music: a short loop synthesized as PCM and encoded to Ogg Vorbis and MP3.
#include <cstdint>
#include <string>
#include <vector>

namespace ag {

struct Pcm {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<int16_t> samples;  // interleaved
    double seconds() const;
};

struct SongStyle {
    float bpm = 128.0f;
    int bars = 8;       // 4 beats a bar
    int rootNote = 57;  // MIDI note of the key (57 = A3)
    bool minor = true;
    uint32_t seed = 1;  // picks the melody and the chord progression
    float leadVolume = 0.30f;
    float bassVolume = 0.35f;
    float drumVolume = 0.45f;
};
// A loop with a melody, a bass line, chords and a drum beat; its end joins its start.
Pcm synthesizeLoop(const SongStyle& style);

bool writeOgg(const std::string& path, const Pcm& pcm, float quality = 0.4f);
bool writeMp3(const std::string& path, const Pcm& pcm, int kbps = 128);
bool writeWav(const std::string& path, const Pcm& pcm);

}  // namespace ag
