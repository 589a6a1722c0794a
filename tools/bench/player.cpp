// Each game as a player gets it: at its own window size under a private Xvfb, on Mesa's
// software renderer with two rendering threads (a small machine's spare cores), paced only as
// the game paces itself. Xvfb has no refresh to wait for, so vblank_mode is left alone.
#include "player.h"

#include <sys/types.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "swapfile.h"

namespace {

using e2e::Ms;

struct Sample {
    bool ok = false;
    double fps = 0, p99Ms = 0, maxMs = 0, firstFrameMs = 0;
    double playCpuMsPerFrame = 0;      // every thread's CPU over the frames of play, in real time
    double menuCpu = 0, pauseCpu = 0;  // per cent of one core
};

// The CPU time of every thread of the process so far.
bool processCpuNs(pid_t pid, uint64_t& out) {
    clockid_t clock;
    timespec t;
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &t) != 0) return false;
    out = uint64_t(t.tv_sec) * 1000000000u + uint64_t(t.tv_nsec);
    return true;
}

// The process's CPU time over the wall time of seconds on one screen, in per cent of one core.
// Read from the process's clock, not at swaps: a still screen may swap seldom or never.
bool cpuShare(pid_t pid, double seconds, double& percent) {
    uint64_t cpuBefore = 0, cpuAfter = 0;
    if (!processCpuNs(pid, cpuBefore)) return false;
    const uint64_t before = monoNs();
    e2e::sleepFor(Ms(static_cast<long>(seconds * 1000)));
    if (!processCpuNs(pid, cpuAfter)) return false;
    percent = 100.0 * double(cpuAfter - cpuBefore) / double(monoNs() - before);
    return true;
}

// The frames of seconds of play: their rate, and the intervals between them from the swap
// times, read often enough that the ring never laps them.
bool measurePlay(const SwapFile& file, pid_t pid, double seconds, Sample& s, std::string& why) {
    uint64_t cpuBefore = 0, cpuAfter = 0;
    const bool cpuRead = processCpuNs(pid, cpuBefore);
    const SwapRecord first = file.read();
    std::vector<uint64_t> times = {first.monoNs};
    uint64_t seen = first.swaps;
    const uint64_t end = monoNs() + static_cast<uint64_t>(seconds * 1e9);
    while (monoNs() < end) {
        e2e::sleepFor(Ms(50));
        const uint64_t now = file.read().swaps;
        if (!file.swapTimes(seen, now, times)) {
            why = "swapped more frames than the ring holds between two readings";
            return false;
        }
        seen = now;
    }
    if (times.size() < 2) {
        why = "swapped no frame while measured";
        return false;
    }
    if (!cpuRead || !processCpuNs(pid, cpuAfter)) {
        why = "cannot read its CPU clock";
        return false;
    }
    s.playCpuMsPerFrame = double(cpuAfter - cpuBefore) / 1e6 / double(times.size() - 1);
    std::vector<double> intervals;
    for (size_t i = 1; i < times.size(); ++i) intervals.push_back(double(times[i] - times[i - 1]) / 1e6);
    // A stall still going on when the time is up has lasted at least this long.
    const double open = double(monoNs() - times.back()) / 1e6;
    std::sort(intervals.begin(), intervals.end());
    s.fps = double(intervals.size()) / (double(times.back() - times.front()) / 1e9);
    s.p99Ms = intervals[(intervals.size() * 99 + 99) / 100 - 1];  // nearest rank
    s.maxMs = std::max(intervals.back(), open);
    return true;
}

// One run of one game: its first screen, then play, then its pause screen.
Sample measure(const e2e::GameDrive& d, double seconds) {
    Sample s;
    SwapFile file;
    if (!file.ok()) {
        std::fprintf(stderr, "bench: cannot make the swap record file\n");
        return s;
    }
    e2e::LaunchOptions options = e2e::gameLaunch(d.game);
    file.preloadInto(options);
    options.env["LP_NUM_THREADS"] = "2";
    options.env["GALLIUM_DRIVER"] = "llvmpipe";
    e2e::Xvfb x;
    if (!x.ok()) {
        std::fprintf(stderr, "bench: %s: no private X server\n", d.game.c_str());
        return s;
    }
    const Ms settle(1000);  // past a screen's first frames
    const std::string shot = "bench_player_" + d.game;
    const uint64_t start = monoNs();
    e2e::App app(&x, options);
    std::string why;
    if (!file.waitForSwaps(app, 1, Ms(30000)) || !app.waitForWindow(Ms(30000))) {
        why = "did not show a frame";
    } else {
        const SwapRecord first = file.read();
        const pid_t pid = static_cast<pid_t>(first.pid);
        s.firstFrameMs = double(first.firstSwapNs - start) / 1e6;
        if (pid <= 0) why = "has no process id in the swap record";  // pid 0 would be the benchmark's own clock
        e2e::sleepFor(settle);
        // A game without steps into play starts in it: its first screen is not a still one.
        if (why.empty() && !d.intoPlay.empty()) {
            e2e::saveShot(app.grab(), shot + "_first");
            if (!cpuShare(pid, seconds, s.menuCpu)) why = "cannot read its CPU clock";
        }
        if (why.empty() && !e2e::perform(app, d.intoPlay)) why = "cannot bring it into play";
        if (why.empty()) {
            e2e::sleepFor(settle);
            e2e::saveShot(app.grab(), shot + "_play");
            measurePlay(file, pid, seconds, s, why);
        }
        if (why.empty() && !d.intoPause.empty()) {
            if (!e2e::perform(app, d.intoPause)) {
                why = "cannot bring it into its pause screen";
            } else {
                e2e::sleepFor(settle);
                e2e::saveShot(app.grab(), shot + "_pause");
                if (!cpuShare(pid, seconds, s.pauseCpu)) why = "cannot read its CPU clock";
            }
        }
        if (why.empty() && !app.running()) why = "ended while measured";
    }
    if (why.empty()) s.ok = true;
    else std::fprintf(stderr, "bench: %s %s: %s\n", d.game.c_str(), why.c_str(), app.err().c_str());
    app.kill();
    return s;
}

struct Result {
    std::vector<double> fps, p99, max, first, menuCpu, pauseCpu, playCpu;
    void add(const Sample& s) {
        if (!s.ok) return;
        fps.push_back(s.fps);
        p99.push_back(s.p99Ms);
        max.push_back(s.maxMs);
        first.push_back(s.firstFrameMs);
        menuCpu.push_back(s.menuCpu);
        pauseCpu.push_back(s.pauseCpu);
        playCpu.push_back(s.playCpuMsPerFrame);
    }
};

}  // namespace

int playerTable(const std::vector<e2e::GameDrive>& games, int runs, double seconds) {
    std::map<std::string, Result> measured;
    for (int run = 0; run < runs; ++run) {
        for (const e2e::GameDrive& d : games) {
            std::fprintf(stderr, "bench: run %d of %d: %s as a player gets it\n", run + 1, runs, d.game.c_str());
            measured[d.game].add(measure(d, seconds));
        }
    }

    const char* const format = "%-10s %-9s %8s %8s %8s %13s %11s %12s %15s\n";
    std::printf(format, "game", "size", "fps", "p99 ms", "max ms", "CPU ms/frame", "menu CPU %", "pause CPU %",
                "first frame ms");
    bool allOk = true;
    auto figure = [](const std::vector<double>& v, const char* f) {
        char text[32];
        std::snprintf(text, sizeof text, f, median(v));
        return std::string(text);
    };
    for (const e2e::GameDrive& d : games) {
        const Result& r = measured[d.game];
        const std::string size = std::to_string(d.width) + "x" + std::to_string(d.height);
        if (r.fps.empty()) {
            std::printf(format, d.game.c_str(), size.c_str(), "-", "-", "-", "-", "-", "-", "-");
            allOk = false;
            continue;
        }
        const std::string menu = d.intoPlay.empty() ? "-" : figure(r.menuCpu, "%.0f");
        const std::string pause = d.intoPause.empty() ? "-" : figure(r.pauseCpu, "%.0f");
        std::printf(format, d.game.c_str(), size.c_str(), figure(r.fps, "%.0f").c_str(), figure(r.p99, "%.1f").c_str(),
                    figure(r.max, "%.1f").c_str(), figure(r.playCpu, "%.2f").c_str(), menu.c_str(), pause.c_str(),
                    figure(r.first, "%.0f").c_str());
    }
    std::printf(
        "(median of %d run%s, %.1f s on each screen; Mesa llvmpipe, LP_NUM_THREADS=2, each game paced by "
        "itself; CPU ms/frame: every thread's CPU time in play, in real time, beside the main table's "
        "fixed-clock figure; CPU %% of one core, - where a game has no such screen)\n",
        runs, runs > 1 ? "s" : "", seconds);
    return allOk ? 0 : 1;
}
