// Frame benchmark: each staged game, and glxgears at the same window size as the
// reference, under a private Xvfb with Mesa's software renderer on one thread. A preloaded
// counter notes every buffer swap with the process CPU clock; the benchmark brings the game
// into play with its own keys or clicks (the drive table) and measures a few seconds of it.
// Each game is also measured against its floor: before the timing runs, a coverage run
// (coverage.c) counts the pixels each texture covers in the game's frames of play, and in
// every run the floor program (floor.cpp) draws those pixels exactly once, timed the same way.
// With --without, the games (never glxgears) are measured with parts of their drawing
// switched off (switchoff.c), to show where their frames' time goes. With --player, the
// player's table instead (player.cpp).
//
//   hexabound_bench [--runs N] [--seconds S] [--without textures,depth,drawing | --player] [game ...]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "coverage.h"
#include "drive.h"
#include "e2e.h"
#include "player.h"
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

// One measurement of one program: start it, bring it into play, count seconds of frames.
// switchedOff: the parts of the drawing to leave out ("" for none).
Sample measure(const std::string& label, const std::string& shotName, e2e::LaunchOptions options,
               const std::string& intoPlay, double seconds, const std::string& switchedOff = "") {
    Sample s;
    SwapFile record;
    if (!record.ok()) {
        std::fprintf(stderr, "bench: cannot make the swap record file\n");
        return s;
    }

    record.preloadInto(options);
    if (!switchedOff.empty()) {
        options.env["LD_PRELOAD"] += std::string(" ") + SWITCHOFF_LIBRARY;
        options.env[SWITCH_OFF_ENV] = switchedOff;
    }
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
            } else if (!e2e::perform(app, intoPlay)) {
                std::fprintf(stderr, "bench: %s: cannot bring it into play\n", label.c_str());
            } else {
                e2e::sleepFor(Ms(1000));  // past the first frames of play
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

// The coverage run of a game: brought into play with the coverage counter preloaded, it
// counts a few frames of play into the coverage file; false when it did not.
bool measureCoverage(const e2e::GameDrive& d, const std::string& coverageFile) {
    SwapFile record;
    if (!record.ok()) return false;
    const std::string start = coverageFile + ".start";
    std::remove(coverageFile.c_str());
    std::remove(start.c_str());
    e2e::LaunchOptions options = e2e::gameLaunch(d.game);
    record.preloadInto(options);
    options.env["LD_PRELOAD"] += std::string(" ") + COVERAGE_LIBRARY;
    options.env[COVERAGE_FILE_ENV] = coverageFile;
    options.env[COVERAGE_START_ENV] = start;
    softwareUnpaced(options);
    e2e::Xvfb x;
    if (!x.ok()) return false;
    e2e::App app(&x, options);
    bool ok = false;
    if (record.waitForSwaps(app, 1, Ms(30000)) && app.waitForWindow(Ms(30000)) && e2e::perform(app, d.intoPlay)) {
        e2e::sleepFor(Ms(1000));  // the frames counted are those the timing runs measure
        if (FILE* f = std::fopen(start.c_str(), "w")) std::fclose(f);
        for (Ms waited(0); waited < Ms(30000) && !ok && app.running(); waited += Ms(50)) {
            e2e::sleepFor(Ms(50));
            ok = access(coverageFile.c_str(), R_OK) == 0;
        }
    }
    if (!ok) std::fprintf(stderr, "bench: %s: no coverage of its frames: %s\n", d.game.c_str(), app.err().c_str());
    app.kill();
    std::remove(start.c_str());
    return ok;
}

// The floor program drawing a game's coverage, measured as the game is.
Sample measureFloor(const std::string& game, const std::string& coverageFile, double seconds) {
    e2e::LaunchOptions options;
    options.executable = FLOOR_PROGRAM;
    options.runDir = "/";
    options.args = {coverageFile};
    return measure(game + "'s floor", game + "_floor", options, "", seconds);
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
    for (const e2e::GameDrive& d : games) {
        std::fprintf(stderr, "bench: counting what %s's frames cover\n", d.game.c_str());
        const std::string file = std::string(FLOOR_COVERAGE_DIR) + "/" + d.game + ".coverage";
        if (measureCoverage(d, file)) coverage[d.game] = file;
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
            const Sample ref = measure("glxgears " + size, "glxgears_" + size, gearsOptions, "", seconds);
            const std::string shot = without.empty() ? d.game : d.game + "_without_" + without;
            const Sample game = measure(d.game, shot, e2e::gameLaunch(d.game), d.intoPlay, seconds, without);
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
    std::printf("(median of %d run%s, %.1f s of play each; Mesa llvmpipe, LP_NUM_THREADS=0)\n", runs,
                runs > 1 ? "s" : "", seconds);
    std::printf(
        "(floor: the game's visible pixels each drawn once at its window size, with its clears, one\n"
        " window-aligned band per texture of the size, format and filters it has; x floor = game / floor)\n");
    if (!without.empty()) std::printf("(the games drawn without %s; glxgears whole)\n", without.c_str());
    return allOk ? 0 : 1;
}
