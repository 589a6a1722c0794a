// Frame benchmark: each staged game, and glxgears at the same window size as the
// reference, under a private Xvfb with Mesa's software renderer on one thread. A preloaded
// counter notes every buffer swap with the process CPU clock; the benchmark brings the game
// into play with its own keys or clicks (the drive table) and measures a few seconds of it.
// With --without, the games (never glxgears) are measured with parts of their drawing
// switched off (switchoff.c), to show where their frames' time goes.
//
//   hexabound_bench [--runs N] [--seconds S] [--without textures,depth,drawing] [game ...]
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "drive.h"
#include "e2e.h"
#include "swapcount.h"
#include "switchoff.h"

namespace {

using e2e::Ms;

struct Sample {
    bool ok = false;
    double fps = 0, cpuMsPerFrame = 0, firstFrameMs = 0;
};

uint64_t monoNs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return uint64_t(t.tv_sec) * 1000000000u + uint64_t(t.tv_nsec);
}

// The shared record, read consistently (the writer makes the sequence odd while it writes).
SwapRecord readRecord(const volatile SwapRecord* r) {
    for (;;) {
        uint64_t before = __atomic_load_n(&r->sequence, __ATOMIC_SEQ_CST);
        SwapRecord copy;
        copy.sequence = before;
        copy.swaps = r->swaps;
        copy.cpuNs = r->cpuNs;
        copy.monoNs = r->monoNs;
        copy.firstSwapNs = r->firstSwapNs;
        if (before % 2 == 0 && __atomic_load_n(&r->sequence, __ATOMIC_SEQ_CST) == before) return copy;
        e2e::sleepFor(Ms(1));
    }
}

// Waits until the program has swapped at least n frames; false if it ended or timed out.
bool waitForSwaps(e2e::App& app, const volatile SwapRecord* r, uint64_t n, Ms timeout) {
    for (Ms waited(0); waited < timeout; waited += Ms(20)) {
        if (readRecord(r).swaps >= n) return true;
        if (!app.running()) return false;
        e2e::sleepFor(Ms(20));
    }
    return false;
}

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

// One measurement of one program: start it, bring it into play, count seconds of frames.
// switchedOff: the parts of the drawing to leave out ("" for none).
Sample measure(const std::string& label, const std::string& shotName, e2e::LaunchOptions options,
               const std::string& intoPlay, double seconds, const std::string& switchedOff = "") {
    Sample s;
    char path[] = "/tmp/hexabound-swaps-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0 || ftruncate(fd, sizeof(SwapRecord)) != 0) {
        std::fprintf(stderr, "bench: cannot make the swap record file\n");
        if (fd >= 0) close(fd);
        return s;
    }
    void* map = mmap(nullptr, sizeof(SwapRecord), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (map == MAP_FAILED) {
        unlink(path);
        return s;
    }
    auto* record = static_cast<volatile SwapRecord*>(map);

    options.env["LD_PRELOAD"] = SWAPCOUNT_LIBRARY;
    if (!switchedOff.empty()) {
        options.env["LD_PRELOAD"] += std::string(" ") + SWITCHOFF_LIBRARY;
        options.env[SWITCH_OFF_ENV] = switchedOff;
    }
    options.env[SWAPCOUNT_FILE_ENV] = path;
    options.env["LP_NUM_THREADS"] = "0";  // llvmpipe draws on the program's own thread
    options.env["GALLIUM_DRIVER"] = "llvmpipe";
    options.env["vblank_mode"] = "0";  // never wait for a refresh that Xvfb does not have
    // A sanitized build keeps its runtime first even with the counter preloaded.
    const char* asan = std::getenv("ASAN_OPTIONS");
    options.env["ASAN_OPTIONS"] =
        std::string(asan && *asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0";

    {
        e2e::Xvfb x;
        if (!x.ok()) {
            std::fprintf(stderr, "bench: %s: no private X server\n", label.c_str());
        } else {
            const uint64_t start = monoNs();
            e2e::App app(&x, options);
            if (!waitForSwaps(app, record, 1, Ms(30000)) || !app.waitForWindow(Ms(30000))) {
                std::fprintf(stderr, "bench: %s did not show a frame: %s\n", label.c_str(), app.err().c_str());
            } else if (!e2e::perform(app, intoPlay)) {
                std::fprintf(stderr, "bench: %s: cannot bring it into play\n", label.c_str());
            } else {
                e2e::sleepFor(Ms(1000));  // past the first frames of play
                // What was measured, for a person to check: build/e2e-shots/bench_<name>.png.
                e2e::saveShot(app.grab(), "bench_" + shotName);
                SwapRecord a = readRecord(record);
                e2e::sleepFor(Ms(static_cast<long>(seconds * 1000)));
                SwapRecord b = readRecord(record);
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
    munmap(map, sizeof(SwapRecord));
    unlink(path);
    return s;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Result {
    std::vector<double> fps, cpu, first, ratio;
    void add(const Sample& s) {
        if (!s.ok) return;
        fps.push_back(s.fps);
        cpu.push_back(s.cpuMsPerFrame);
        first.push_back(s.firstFrameMs);
    }
    bool ok() const { return !cpu.empty(); }
};

int usage() {
    std::fprintf(stderr,
                 "usage: hexabound_bench [--runs N] [--seconds S] [--without textures,depth,drawing] [game ...]\n");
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
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--without" && i + 1 < argc) {
            without = argv[++i];
            if (!validSwitchList(without)) return usage();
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
    if (runs < 1) return usage();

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
    const std::string gears = findProgram("glxgears");
    if (gears.empty()) {
        std::fprintf(stderr, "bench: glxgears is missing (Debian package mesa-utils)\n");
        return 1;
    }

    auto sizeOf = [](int w, int h) { return std::to_string(w) + "x" + std::to_string(h); };
    // Each game is measured right after glxgears at its size, so that both see the machine
    // alike; its ratio is the median of those pairs' ratios.
    std::map<std::string, Result> reference, measured;
    for (int run = 0; run < runs; ++run) {
        for (const e2e::GameDrive& d : games) {
            const std::string size = sizeOf(d.width, d.height);
            e2e::LaunchOptions gearsOptions;
            gearsOptions.executable = gears;
            gearsOptions.runDir = "/";
            gearsOptions.args = {"-geometry", size};
            // A line as each program starts, so a run of several minutes shows where it is.
            std::fprintf(stderr, "bench: run %d of %d: measuring glxgears at %s, then %s\n", run + 1, runs,
                         size.c_str(), d.game.c_str());
            const Sample ref = measure("glxgears " + size, "glxgears_" + size, gearsOptions, "", seconds);
            const std::string shot = without.empty() ? d.game : d.game + "_without_" + without;
            const Sample game = measure(d.game, shot, e2e::gameLaunch(d.game), d.intoPlay, seconds, without);
            reference[size].add(ref);
            measured[d.game].add(game);
            if (ref.ok && game.ok && ref.cpuMsPerFrame > 0)
                measured[d.game].ratio.push_back(game.cpuMsPerFrame / ref.cpuMsPerFrame);
        }
    }

    std::printf("%-10s %-9s %8s %15s %15s %15s\n", "game", "size", "fps", "CPU ms/frame", "x glxgears",
                "first frame ms");
    bool allOk = true;
    auto row = [&](const std::string& name, const std::string& size, const Result& r, bool reference) {
        if (!r.ok()) {
            std::printf("%-10s %-9s %8s %15s %15s %15s\n", name.c_str(), size.c_str(), "-", "-", "-", "-");
            allOk = false;
            return;
        }
        char ratio[32] = "-";
        if (reference) std::snprintf(ratio, sizeof ratio, "1.00");
        else if (!r.ratio.empty()) std::snprintf(ratio, sizeof ratio, "%.2f", median(r.ratio));
        std::printf("%-10s %-9s %8.0f %15.2f %15s %15.0f\n", name.c_str(), size.c_str(), median(r.fps), median(r.cpu),
                    ratio, median(r.first));
    };
    for (const auto& [size, r] : reference) row("glxgears", size, r, true);
    for (const e2e::GameDrive& d : games) row(d.game, sizeOf(d.width, d.height), measured[d.game], false);
    std::printf("(median of %d run%s, %.1f s of play each; Mesa llvmpipe, LP_NUM_THREADS=0)\n", runs,
                runs > 1 ? "s" : "", seconds);
    if (!without.empty()) std::printf("(the games drawn without %s; glxgears whole)\n", without.c_str());
    return allOk ? 0 : 1;
}
