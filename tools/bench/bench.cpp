// Frame benchmark: each staged game, and glxgears at the same window size as the
// reference, under a private Xvfb with Mesa's software renderer on one thread. A preloaded
// counter notes every buffer swap with the process CPU clock. Each game runs under the frame
// shooter's fixed clock (frames.c): its sleeps return at once and its time moves 1/60 s a
// frame, so it runs unpaced over the frames a player at 60 frames a second sees, brought into
// play by the script at the same frame and timed over the same span of frames in every run.
// Each game is also measured against its floor: before the timing runs, a coverage run
// (coverage.c) counts the pixels each texture covers in those frames, and in every run the
// floor program (floor.cpp) draws those pixels exactly once, timed like glxgears.
// With --without, the games (never glxgears) are measured with parts of their drawing
// switched off (switchoff.c), to show where their frames' time goes. With --player, the
// player's table instead (player.cpp).
//
//   hexabound_bench [--runs N] [--seconds S] [--without textures,depth,drawing | --player] [game ...]
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "coverage.h"
#include "drive.h"
#include "e2e.h"
#include "frames.h"
#include "player.h"
#include "script.h"
#include "swapfile.h"
#include "switchoff.h"

namespace {

using e2e::Ms;

struct Sample {
    bool ok = false;
    double fps = 0, cpuMsPerFrame = 0, firstFrameMs = 0;
};

std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t at = 0;
    while (at <= dirs.size()) {
        size_t end = dirs.find(':', at);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(at, end - at) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        at = end + 1;
    }
    return {};
}

// What every measured program here runs with: Mesa's software renderer on its own thread, unpaced.
void softwareUnpaced(e2e::LaunchOptions& options) {
    options.env["LP_NUM_THREADS"] = "0";  // llvmpipe draws on the program's own thread
    options.env["GALLIUM_DRIVER"] = "llvmpipe";
    options.env["vblank_mode"] = "0";  // never wait for a refresh that Xvfb does not have
}

// One measurement of a program that runs unpaced by itself (glxgears, a floor): start it,
// wait a second past its first frames, count seconds of frames.
Sample measure(const std::string& label, const std::string& shotName, e2e::LaunchOptions options, double seconds) {
    Sample s;
    SwapFile record;
    if (!record.ok()) {
        std::fprintf(stderr, "bench: cannot make the swap record file\n");
        return s;
    }

    record.preloadInto(options);
    softwareUnpaced(options);

    {
        e2e::Xvfb x;
        if (!x.ok()) {
            std::fprintf(stderr, "bench: %s: no private X server\n", label.c_str());
        } else {
            const uint64_t start = monoNs();
            e2e::App app(&x, options);
            if (!record.waitForSwaps(app, 1, Ms(30000)) || !app.waitForWindow(Ms(30000))) {
                std::fprintf(stderr, "bench: %s did not show a frame: %s\n", label.c_str(), app.err().c_str());
            } else {
                e2e::sleepFor(Ms(1000));  // past the first frames
                // What was measured, for a person to check: build/e2e-shots/bench_<name>.png.
                e2e::saveShot(app.grab(), "bench_" + shotName);
                SwapRecord a = record.read();
                e2e::sleepFor(Ms(static_cast<long>(seconds * 1000)));
                SwapRecord b = record.read();
                if (!app.running()) {
                    std::fprintf(stderr, "bench: %s ended while measured: %s\n", label.c_str(), app.err().c_str());
                } else if (b.swaps <= a.swaps) {
                    std::fprintf(stderr, "bench: %s swapped no frame while measured\n", label.c_str());
                } else {
                    const double frames = double(b.swaps - a.swaps);
                    s.ok = true;
                    s.fps = frames / (double(b.monoNs - a.monoNs) / 1e9);
                    s.cpuMsPerFrame = double(b.cpuNs - a.cpuNs) / 1e6 / frames;
                    s.firstFrameMs = double(a.firstSwapNs - start) / 1e6;
                }
            }
            app.kill();
        }
    }
    return s;
}

// The fixed clock's step: a game shows the frames a player at 60 frames a second sees.
constexpr long kFramesPerSecond = 60;
constexpr long kPlayFrame = 5;  // where the steps into play begin, as in frames.table
// Past the first frames of play; early enough that the default 3 s end in play for every game
// (alvora's run ends on an obstacle 3.8 s into play).
constexpr long kSettleFrames = kFramesPerSecond / 2;
constexpr Ms kGameTimeout(180000);  // from the start to the end of the timed frames

// The frames a game is timed over: the seconds asked of game time, and at least as many as the
// coverage run counts, one a frame.
long timedFrames(double seconds) {
    return std::max(long(2 * COVERAGE_FRAMES), std::lround(seconds * kFramesPerSecond));
}

// The frames of play a game is timed over, in swaps counted from 1 under the fixed clock: those
// swapped by from + 1 .. to, from half a second into play on for the seconds asked, and the script
// that brings the game into play and ends it after them.
struct Span {
    long from = 0, to = 0;
    std::string actions;
};

// shot: the name under which the frames just before and just after the timed ones are saved,
// for a person to check ("" for none); shot outside the span, so that it costs the span nothing.
bool spanOf(const e2e::GameDrive& d, double seconds, const std::string& shot, Span& span) {
    Script into;
    if (!expandScript(std::to_string(kPlayFrame) + ":play", d.intoPlay, into)) return false;
    // Frame n of the script is swapped by swap n + 1; the game reads its input in the frame after.
    span.from = into.lastFrame + 1 + kSettleFrames;
    span.to = span.from + timedFrames(seconds);
    span.actions = into.actions;
    const std::string to = std::to_string(span.to);
    if (!shot.empty())
        span.actions +=
            " " + std::to_string(span.from - 1) + ":shot:bench_" + shot + " " + to + ":shot:bench_" + shot + "_end";
    span.actions += " " + to + ":quit";
    return true;
}

// The fixed clock preloaded ahead of the swap counter, so that the counter notes a swap as it
// returns, before the shooter's input and shots; the counter reads the C library's clocks,
// which the fixed clock does not reach, and keeps them at the span's ends.
void underFixedClock(e2e::LaunchOptions& options, const SwapFile& record, const Span& span) {
    record.preloadInto(options);
    options.env["LD_PRELOAD"] = std::string(FRAMES_LIBRARY) + " " + options.env["LD_PRELOAD"];
    options.env[FRAMES_SCRIPT_ENV] = span.actions;
    options.env[FRAMES_DIR_ENV] = BENCH_SHOT_DIR;
    options.env[SWAPCOUNT_SPAN_ENV] = std::to_string(span.from) + "," + std::to_string(span.to);
}

// One timing run of a game: started under the fixed clock, it runs through its span and ends.
// switchedOff: the parts of the drawing to leave out ("" for none).
Sample measureGame(const e2e::GameDrive& d, double seconds, const std::string& shot, const std::string& switchedOff) {
    Sample s;
    Span span;
    SwapFile record;
    if (!spanOf(d, seconds, shot, span) || !record.ok()) {
        std::fprintf(stderr, "bench: %s: cannot make its script or its swap record file\n", d.game.c_str());
        return s;
    }
    e2e::LaunchOptions options = e2e::gameLaunch(d.game);
    underFixedClock(options, record, span);
    if (!switchedOff.empty()) {
        options.env["LD_PRELOAD"] += std::string(" ") + SWITCHOFF_LIBRARY;
        options.env[SWITCH_OFF_ENV] = switchedOff;
    }
    softwareUnpaced(options);
    e2e::Xvfb x;
    if (!x.ok()) {
        std::fprintf(stderr, "bench: %s: no private X server\n", d.game.c_str());
        return s;
    }
    const uint64_t start = monoNs();
    e2e::App app(&x, options);
    const int status = app.waitExit(kGameTimeout);
    const uint64_t end = monoNs();
    const SwapRecord r = record.read();
    if (status != 0 || r.swaps <= uint64_t(span.to)) {
        std::fprintf(stderr,
                     "bench: %s ended with status %d after %llu frames, not past the %ld it is timed over: %s\n",
                     d.game.c_str(), status, (unsigned long long)r.swaps, span.to, app.err().c_str());
    } else if (!(start < r.firstSwapNs && r.firstSwapNs <= r.spanMonoNs[0] && r.spanMonoNs[0] < r.spanMonoNs[1] &&
                 r.spanMonoNs[1] < end && r.spanCpuNs[0] < r.spanCpuNs[1])) {
        // A clock faked for the game would put its swaps outside the benchmark's own wall time.
        std::fprintf(stderr, "bench: %s: the swap counter's clocks are not the machine's\n", d.game.c_str());
    } else {
        const double frames = double(span.to - span.from);
        s.ok = true;
        s.fps = frames / (double(r.spanMonoNs[1] - r.spanMonoNs[0]) / 1e9);
        s.cpuMsPerFrame = double(r.spanCpuNs[1] - r.spanCpuNs[0]) / 1e6 / frames;
        s.firstFrameMs = double(r.firstSwapNs - start) / 1e6;
    }
    return s;
}

// The coverage run of a game: the same script and clock as its timing runs, with the coverage
// counter preloaded, counts frames spread over the timed ones into the coverage file; false
// when it did not.
bool measureCoverage(const e2e::GameDrive& d, double seconds, const std::string& coverageFile) {
    Span span;
    SwapFile record;
    if (!spanOf(d, seconds, "", span) || !record.ok()) return false;
    std::remove(coverageFile.c_str());
    e2e::LaunchOptions options = e2e::gameLaunch(d.game);
    underFixedClock(options, record, span);
    options.env["LD_PRELOAD"] += std::string(" ") + COVERAGE_LIBRARY;
    options.env[COVERAGE_FILE_ENV] = coverageFile;
    // Both kinds of counted frame, one every `every`, end by the span's last frame.
    const long every = (span.to - span.from) / (2 * COVERAGE_FRAMES);
    options.env[COVERAGE_SPAN_ENV] = std::to_string(span.from) + "," + std::to_string(every);
    softwareUnpaced(options);
    e2e::Xvfb x;
    if (!x.ok()) return false;
    e2e::App app(&x, options);
    const int status = app.waitExit(kGameTimeout);
    const bool ok = status == 0 && access(coverageFile.c_str(), R_OK) == 0;
    if (!ok)
        std::fprintf(stderr, "bench: %s: no coverage of its frames (exit status %d): %s\n", d.game.c_str(), status,
                     app.err().c_str());
    return ok;
}

// The floor program drawing a game's coverage, measured as the game is.
Sample measureFloor(const std::string& game, const std::string& coverageFile, double seconds) {
    e2e::LaunchOptions options;
    options.executable = FLOOR_PROGRAM;
    options.runDir = "/";
    options.args = {coverageFile};
    return measure(game + "'s floor", game + "_floor", options, seconds);
}

struct Result {
    std::vector<double> fps, cpu, first, ratio, floor, floorRatio;
    void add(const Sample& s) {
        if (!s.ok) return;
        fps.push_back(s.fps);
        cpu.push_back(s.cpuMsPerFrame);
        first.push_back(s.firstFrameMs);
    }
    // The game's floor measured in the same run as the game's sample.
    void addFloor(const Sample& game, const Sample& floorSample) {
        if (!floorSample.ok) return;
        floor.push_back(floorSample.cpuMsPerFrame);
        if (game.ok && floorSample.cpuMsPerFrame > 0)
            floorRatio.push_back(game.cpuMsPerFrame / floorSample.cpuMsPerFrame);
    }
    bool ok() const { return !cpu.empty(); }
};

int usage() {
    std::fprintf(stderr,
                 "usage: hexabound_bench [--runs N] [--seconds S] [--without textures,depth,drawing | --player] "
                 "[game ...]\n");
    return 2;
}

// A comma-separated list of parts the drawing switch knows, each once.
bool validSwitchList(const std::string& list) {
    static const char* const known[] = {SWITCH_OFF_PARTS};
    std::vector<std::string> seen;
    size_t at = 0;
    while (at <= list.size()) {
        size_t end = list.find(',', at);
        if (end == std::string::npos) end = list.size();
        const std::string part = list.substr(at, end - at);
        if (std::find(std::begin(known), std::end(known), part) == std::end(known)) return false;
        if (std::find(seen.begin(), seen.end(), part) != seen.end()) return false;
        seen.push_back(part);
        at = end + 1;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 3;
    double seconds = 3;
    std::string without;
    bool player = false;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--without" && i + 1 < argc) {
            without = argv[++i];
            if (!validSwitchList(without)) return usage();
        } else if (a == "--player") {
            player = true;
        } else if ((a == "--runs" || a == "--seconds") && i + 1 < argc) {
            char* end = nullptr;
            double v = std::strtod(argv[++i], &end);
            if (!end || *end || v <= 0 || v > 600) return usage();
            if (a == "--runs") runs = static_cast<int>(v);
            else seconds = v;
        } else if (!a.empty() && a[0] == '-') {
            return usage();
        } else {
            names.push_back(a);
        }
    }
    if (runs < 1 || (player && !without.empty())) return usage();

    std::vector<e2e::GameDrive> games;
    for (const std::string& name : names) {
        e2e::GameDrive d;
        if (!e2e::findDrive(name, d)) {
            std::fprintf(stderr, "bench: %s is not in the drive table\n", name.c_str());
            return 2;
        }
        if (access(e2e::gameLaunch(name).executable.c_str(), X_OK) != 0) {
            std::fprintf(stderr, "bench: %s is not staged (%s)\n", name.c_str(),
                         e2e::gameLaunch(name).executable.c_str());
            return 2;
        }
        games.push_back(d);
    }
    if (games.empty()) return usage();
    if (player) return playerTable(games, runs, seconds);
    const std::string gears = findProgram("glxgears");
    if (gears.empty()) {
        std::fprintf(stderr, "bench: glxgears is missing (Debian package mesa-utils)\n");
        return 1;
    }

    auto sizeOf = [](int w, int h) { return std::to_string(w) + "x" + std::to_string(h); };
    // Each game is measured right after glxgears at its size, so that both see the machine
    // alike; its ratio is the median of those pairs' ratios.
    std::map<std::string, Result> reference, measured;
    std::map<std::string, std::string> coverage;  // game: its coverage file, when it has one
    std::error_code ec;
    std::filesystem::create_directories(BENCH_SHOT_DIR, ec);  // the fixed clock's shots go there
    for (const e2e::GameDrive& d : games) {
        std::fprintf(stderr, "bench: counting what %s's frames cover\n", d.game.c_str());
        const std::string file = std::string(FLOOR_COVERAGE_DIR) + "/" + d.game + ".coverage";
        if (measureCoverage(d, seconds, file)) coverage[d.game] = file;
    }
    for (int run = 0; run < runs; ++run) {
        for (const e2e::GameDrive& d : games) {
            const std::string size = sizeOf(d.width, d.height);
            e2e::LaunchOptions gearsOptions;
            gearsOptions.executable = gears;
            gearsOptions.runDir = "/";
            gearsOptions.args = {"-geometry", size};
            // A line as each program starts, so a run of several minutes shows where it is.
            std::fprintf(stderr, "bench: run %d of %d: measuring glxgears at %s, then %s and its floor\n", run + 1,
                         runs, size.c_str(), d.game.c_str());
            const Sample ref = measure("glxgears " + size, "glxgears_" + size, gearsOptions, seconds);
            const std::string shot = without.empty() ? d.game : d.game + "_without_" + without;
            const Sample game = measureGame(d, seconds, shot, without);
            reference[size].add(ref);
            measured[d.game].add(game);
            if (ref.ok && game.ok && ref.cpuMsPerFrame > 0)
                measured[d.game].ratio.push_back(game.cpuMsPerFrame / ref.cpuMsPerFrame);
            if (coverage.count(d.game))
                measured[d.game].addFloor(game, measureFloor(d.game, coverage[d.game], seconds));
        }
    }

    std::printf("%-10s %-9s %8s %13s %9s %8s %11s %15s\n", "game", "size", "fps", "CPU ms/frame", "floor ms", "x floor",
                "x glxgears", "first frame ms");
    bool allOk = true;
    auto row = [&](const std::string& name, const std::string& size, const Result& r, bool reference) {
        if (!r.ok()) {
            std::printf("%-10s %-9s %8s %13s %9s %8s %11s %15s\n", name.c_str(), size.c_str(), "-", "-", "-", "-", "-",
                        "-");
            allOk = false;
            return;
        }
        auto figure = [](const std::vector<double>& v) {
            char text[32] = "-";
            if (!v.empty()) std::snprintf(text, sizeof text, "%.2f", median(v));
            return std::string(text);
        };
        // A game whose floor could not be measured has no floor figures, and fails the run.
        if (!reference && (r.floor.empty() || r.floorRatio.empty())) allOk = false;
        std::printf("%-10s %-9s %8.0f %13.2f %9s %8s %11s %15.0f\n", name.c_str(), size.c_str(), median(r.fps),
                    median(r.cpu), reference ? "-" : figure(r.floor).c_str(),
                    reference ? "-" : figure(r.floorRatio).c_str(), reference ? "1.00" : figure(r.ratio).c_str(),
                    median(r.first));
    };
    for (const auto& [size, r] : reference) row("glxgears", size, r, true);
    for (const e2e::GameDrive& d : games) row(d.game, sizeOf(d.width, d.height), measured[d.game], false);
    std::printf("(median of %d run%s; Mesa llvmpipe, LP_NUM_THREADS=0; glxgears and the floors over %.1f s each)\n",
                runs, runs > 1 ? "s" : "", seconds);
    std::printf(
        "(the games unpaced under a fixed clock of 1/60 s a frame, over the same frames in every run: from %.1f s\n"
        " to %.1f s of play; fps: those frames per second of wall time)\n",
        double(kSettleFrames) / kFramesPerSecond, double(kSettleFrames + timedFrames(seconds)) / kFramesPerSecond);
    std::printf(
        "(floor: the game's visible pixels each drawn once at its window size, with its clears, one\n"
        " window-aligned band per texture of the size, format and filters it has; x floor = game / floor)\n");
    if (!without.empty()) std::printf("(the games drawn without %s; glxgears whole)\n", without.c_str());
    return allOk ? 0 : 1;
}
