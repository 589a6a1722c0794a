#include "music.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include "files.h"
#include "noise.h"

namespace ag {

namespace {

constexpr double kPi = 3.14159265358979;

double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Stereo float mix buffer.
struct Mix {
    int rate;
    std::vector<float> l, r;
    Mix(int rate, size_t frames) : rate(rate), l(frames), r(frames) {}
    void add(size_t i, float v, float pan) {  // pan -1..1
        if (i >= l.size()) i %= l.size();     // wrap tails into the start: the loop stays seamless
        l[i] += v * (1.0f - std::max(0.0f, pan));
        r[i] += v * (1.0f + std::min(0.0f, pan));
    }
};

float envelope(double t, double len, double attack, double release) {
    if (t < 0) return 0;
    if (t < attack) return static_cast<float>(t / attack);
    if (t > len) return static_cast<float>(std::max(0.0, 1.0 - (t - len) / release));
    return 1.0f;
}

void voice(Mix& m, double start, double len, double hz, float vol, float pan, int timbre) {
    const double release = 0.08;
    size_t s0 = static_cast<size_t>(start * m.rate);
    size_t n = static_cast<size_t>((len + release) * m.rate);
    double phase = 0;
    for (size_t k = 0; k < n; ++k) {
        double t = double(k) / m.rate;
        phase += hz / m.rate;
        double p = phase - std::floor(phase);
        double v;
        switch (timbre) {
        case 0:  // lead: soft square with vibrato-free pulse
            v = (p < 0.5 ? 0.6 : -0.6) * 0.5 + 0.5 * std::sin(2 * kPi * phase);
            break;
        case 1:  // bass: saw filtered by mixing with a sine
            v = 0.5 * (2 * p - 1) + 0.6 * std::sin(2 * kPi * phase);
            break;
        default:  // pad: two slightly detuned sines
            v = 0.5 * std::sin(2 * kPi * phase) + 0.5 * std::sin(2 * kPi * phase * 1.005);
        }
        float env =
            envelope(t, len, 0.01, release) * static_cast<float>(timbre == 1 ? std::exp(-t * 2.0) : std::exp(-t * 0.8));
        m.add(s0 + k, static_cast<float>(v) * env * vol, pan);
    }
}

void kick(Mix& m, double start, float vol) {
    size_t s0 = static_cast<size_t>(start * m.rate);
    size_t n = static_cast<size_t>(0.25 * m.rate);
    double phase = 0;
    for (size_t k = 0; k < n; ++k) {
        double t = double(k) / m.rate;
        phase += (50 + 110 * std::exp(-t * 30)) / m.rate;
        m.add(s0 + k, static_cast<float>(std::sin(2 * kPi * phase) * std::exp(-t * 12)) * vol, 0);
    }
}

void noiseHit(Mix& m, double start, double decay, float vol, float pan, uint32_t seed) {
    size_t s0 = static_cast<size_t>(start * m.rate);
    size_t n = static_cast<size_t>(decay * 6 * m.rate);
    float prev = 0;
    for (size_t k = 0; k < n; ++k) {
        double t = double(k) / m.rate;
        float w = hashUnit(static_cast<uint32_t>(k), seed, 17) * 2 - 1;
        float hp = w - prev;  // crude high-pass for a bright hit
        prev = w;
        m.add(s0 + k, hp * static_cast<float>(std::exp(-t / decay)) * vol, pan);
    }
}

}  // namespace

double Pcm::seconds() const {
    return channels > 0 && sampleRate > 0 ? double(samples.size()) / channels / sampleRate : 0.0;
}

Pcm synthesizeLoop(const SongStyle& st) {
    const int rate = 44100;
    const double beat = 60.0 / std::max(40.0f, st.bpm);
    const int beats = std::max(1, st.bars) * 4;
    Mix m(rate, static_cast<size_t>(beats * beat * rate));
    Rng rng(st.seed);
    const int majorScale[7] = {0, 2, 4, 5, 7, 9, 11};
    const int minorScale[7] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = st.minor ? minorScale : majorScale;
    // Chord progressions by scale degree, one chord a bar.
    const int progressions[4][4] = {{0, 5, 3, 4}, {0, 3, 4, 3}, {0, 4, 5, 3}, {0, 6, 5, 4}};
    const int* prog = progressions[st.seed % 4];
    auto degreeNote = [&](int degree, int octave) {
        int d = ((degree % 7) + 7) % 7;
        return st.rootNote + scale[d] + 12 * (octave + (degree < 0 ? -1 : degree / 7));
    };
    // A two-bar motif repeated with variation, so the melody is recognisable.
    std::vector<int> motif(8);
    int deg = 4;
    for (int& d : motif) {
        deg += rng.range(-2, 2);
        deg = std::clamp(deg, 0, 9);
        d = deg;
    }
    for (int bar = 0; bar < st.bars; ++bar) {
        int chord = prog[bar % 4];
        double barStart = bar * 4 * beat;
        // Pad chord.
        for (int k = 0; k < 3; ++k)
            voice(m, barStart, 4 * beat - 0.1, noteHz(degreeNote(chord + 2 * k, 0)), 0.06f, k == 1 ? -0.3f : 0.3f, 2);
        // Bass on eighths: root, root, fifth, octave pattern.
        const int bassPattern[8] = {0, 0, 4, 0, 0, 7, 4, 0};
        for (int e = 0; e < 8; ++e)
            voice(m, barStart + e * beat / 2, beat / 2 - 0.03,
                  noteHz(degreeNote(chord, -2) + (bassPattern[e] == 7   ? 12
                                                  : bassPattern[e] == 4 ? 7
                                                                        : 0)),
                  st.bassVolume * 0.5f, 0, 1);
        // Melody: the motif over the chord, eighth notes with a rest now and then.
        for (int e = 0; e < 8; ++e) {
            if ((bar % 2 == 1) && (e == 7 || e == 3)) continue;
            int d = motif[(e + (bar % 2) * 3) % 8] + chord;
            double len = (e % 4 == 3) ? beat * 0.9 : beat / 2 - 0.04;
            voice(m, barStart + e * beat / 2, len, noteHz(degreeNote(d, 1)), st.leadVolume * 0.35f, 0.2f, 0);
        }
        // Drums: kick on 1 and 3 (and the "and" of 4), snare on 2 and 4, hats on eighths.
        for (int b = 0; b < 4; ++b) {
            double t = barStart + b * beat;
            if (b % 2 == 0) kick(m, t, st.drumVolume);
            if (b == 3) kick(m, t + beat / 2, st.drumVolume * 0.7f);
            if (b % 2 == 1) noiseHit(m, t, 0.05, st.drumVolume * 0.5f, 0.1f, st.seed + bar * 4 + b);
            noiseHit(m, t, 0.012, st.drumVolume * 0.25f, -0.4f, st.seed + 100 + bar * 8 + b * 2);
            noiseHit(m, t + beat / 2, 0.012, st.drumVolume * 0.18f, -0.4f, st.seed + 101 + bar * 8 + b * 2);
        }
    }
    // Normalise to -1 dBFS with a soft clip.
    float peak = 1e-6f;
    for (size_t i = 0; i < m.l.size(); ++i) peak = std::max({peak, std::fabs(m.l[i]), std::fabs(m.r[i])});
    float gain = 0.89f / peak;
    Pcm pcm;
    pcm.sampleRate = rate;
    pcm.channels = 2;
    pcm.samples.resize(m.l.size() * 2);
    for (size_t i = 0; i < m.l.size(); ++i) {
        pcm.samples[2 * i] = static_cast<int16_t>(std::tanh(m.l[i] * gain) * 32000);
        pcm.samples[2 * i + 1] = static_cast<int16_t>(std::tanh(m.r[i] * gain) * 32000);
    }
    return pcm;
}

bool writeOgg(const std::string& path, const Pcm& pcm, float quality) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, pcm.channels, pcm.sampleRate, quality) != 0) {
        vorbis_info_clear(&vi);
        std::fprintf(stderr, "assetgen: the Vorbis encoder refused %s\n", path.c_str());
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "hexabound assetgen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x48584244);  // fixed serial: the same input gives the same file
    std::string bytes;
    ogg_page og;
    ogg_packet op;
    auto flushPages = [&](bool force) {
        while (force ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
            bytes.append(reinterpret_cast<char*>(og.header), og.header_len);
            bytes.append(reinterpret_cast<char*>(og.body), og.body_len);
        }
    };
    ogg_packet hdr, hdrComm, hdrCode;
    vorbis_analysis_headerout(&vd, &vc, &hdr, &hdrComm, &hdrCode);
    ogg_stream_packetin(&os, &hdr);
    ogg_stream_packetin(&os, &hdrComm);
    ogg_stream_packetin(&os, &hdrCode);
    flushPages(true);
    const size_t frames = pcm.samples.size() / pcm.channels;
    const size_t chunk = 4096;
    for (size_t pos = 0;; pos += chunk) {
        size_t n = pos < frames ? std::min(chunk, frames - pos) : 0;
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < pcm.channels; ++c) buf[c][i] = pcm.samples[(pos + i) * pcm.channels + c] / 32768.0f;
        }
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                flushPages(false);
            }
        }
        if (n == 0) break;
    }
    flushPages(true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return writeFile(path, bytes);
}

bool writeMp3(const std::string& path, const Pcm& pcm, int kbps) {
    lame_global_flags* lame = lame_init();
    if (!lame) return false;
    lame_set_num_channels(lame, pcm.channels);
    lame_set_in_samplerate(lame, pcm.sampleRate);
    lame_set_brate(lame, kbps);
    lame_set_mode(lame, pcm.channels == 2 ? JOINT_STEREO : MONO);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        std::fprintf(stderr, "assetgen: the MP3 encoder refused %s\n", path.c_str());
        return false;
    }
    const int frames = static_cast<int>(pcm.samples.size() / pcm.channels);
    std::vector<unsigned char> out(static_cast<size_t>(1.25 * frames + 7200));
    std::vector<int16_t> samples = pcm.samples;
    int n = pcm.channels == 2
                ? lame_encode_buffer_interleaved(lame, samples.data(), frames, out.data(), static_cast<int>(out.size()))
                : lame_encode_buffer(lame, samples.data(), samples.data(), frames, out.data(),
                                     static_cast<int>(out.size()));
    if (n < 0) {
        lame_close(lame);
        return false;
    }
    std::string bytes(reinterpret_cast<char*>(out.data()), static_cast<size_t>(n));
    unsigned char tail[7200];
    int t = lame_encode_flush(lame, tail, sizeof tail);
    if (t > 0) bytes.append(reinterpret_cast<char*>(tail), static_cast<size_t>(t));
    lame_close(lame);
    return writeFile(path, bytes);
}

bool writeWav(const std::string& path, const Pcm& pcm) {
    std::string b;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<char>(v & 0xff));
        b.push_back(static_cast<char>(v >> 8));
    };
    uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    b += "RIFF";
    u32(36 + dataBytes);
    b += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(pcm.channels));
    u32(static_cast<uint32_t>(pcm.sampleRate));
    u32(static_cast<uint32_t>(pcm.sampleRate * pcm.channels * 2));
    u16(static_cast<uint16_t>(pcm.channels * 2));
    u16(16);
    b += "data";
    u32(dataBytes);
    for (int16_t s : pcm.samples) u16(static_cast<uint16_t>(s));
    return writeFile(path, b);
}

}  // namespace ag
