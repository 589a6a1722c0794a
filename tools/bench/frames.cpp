// Fixed-clock scripted frames, to prove that a change to a game's drawing leaves every pixel
// of every frame the same: `shoot` renders a game's scripted frames (frames.table) under a
// private Xvfb with a fixed clock (the preloaded frames.c), `compare` counts the changed
// pixels of two such sets of shots.
//
//   hexabound_frames shoot <game> <out dir> [--play <play root>]
//   hexabound_frames compare <dir A> <dir B>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "drive.h"
#include "e2e.h"
#include "frames.h"
#include "script.h"
#include "stb_image.h"

namespace fs = std::filesystem;

namespace {

// Status 2 means the request itself was at fault, here and in shoot and compare; 1 is kept for a
// run that failed or shots that differ.
int usage() {
    std::fprintf(stderr,
                 "usage: hexabound_frames shoot <game> <out dir> [--play <play root>]\n"
                 "       hexabound_frames compare <dir A> <dir B>\n");
    return 2;
}

// The end also loses a carriage return, so a table with CRLF line ends reads the same. For a lone
// "\r", a is 0 and b is npos, so the length b - a + 1 wraps to 0 and the result is empty.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The game's line of frames.table, or "" when it has none.
std::string scriptLine(const std::string& game) {
    std::ifstream in(HEXABOUND_FRAMES_TABLE);
    for (std::string line; std::getline(in, line);) {
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        size_t bar = line.find('|');
        // Only the first bar splits the line, so later ones stay in the script. The first line
        // that names the game wins.
        if (bar != std::string::npos && trim(line.substr(0, bar)) == game) return trim(line.substr(bar + 1));
    }
    return "";
}

int shoot(const std::string& game, const std::string& outDir, const std::string& root) {
    e2e::GameDrive drive;
    if (!e2e::findDrive(game, drive)) {
        std::fprintf(stderr, "frames: %s is not in the table of the games\n", game.c_str());
        return 2;
    }
    Script script;
    const std::string line = scriptLine(game);
    // The order matters: expandScript sees only a line that was found. A script without a shot is
    // refused too, since its run would leave nothing to compare.
    if (line.empty() || !expandScript(line, drive.intoPlay, script) || script.shots.empty()) {
        std::fprintf(stderr, "frames: %s has no readable line in %s\n", game.c_str(), HEXABOUND_FRAMES_TABLE);
        return 2;
    }
    e2e::LaunchOptions options = e2e::gameLaunch(game, root + "/" + game);
    if (access(options.executable.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "frames: %s is not staged (%s)\n", game.c_str(), options.executable.c_str());
        return 2;
    }
    std::error_code ec;
    fs::create_directories(outDir, ec);
    // The preloaded library writes the shots from inside the game's process, so the path must hold
    // whatever directory that process runs in.
    const std::string dir = fs::absolute(outDir, ec).string();
    // A shot left from an earlier run must not pass for one of this run.
    for (const std::string& shot : script.shots) fs::remove(dir + "/" + shot + ".png", ec);

    options.env["LD_PRELOAD"] = FRAMES_LIBRARY;
    options.env[FRAMES_SCRIPT_ENV] = script.actions;
    options.env[FRAMES_DIR_ENV] = dir;
    options.env["LP_NUM_THREADS"] = "0";  // llvmpipe draws on the program's own thread
    options.env["GALLIUM_DRIVER"] = "llvmpipe";
    options.env["vblank_mode"] = "0";
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The caller's options stay in front and ours is added after a colon. Without it, a game built
    // with ASan would stop at its start, because the preloaded library comes before the ASan
    // runtime.
    options.env["ASAN_OPTIONS"] =
        std::string(asan && *asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0";

    // Declared before the app, so that it is destroyed after it and the game never outlives its
    // display.
    e2e::Xvfb x;
    if (!x.ok()) {
        std::fprintf(stderr, "frames: no private X server\n");
        return 1;
    }
    e2e::App app(&x, options);
    // The script's quit action ends the game with status 0, and a failure in the library with 2. A
    // game that ends early by itself may return 0 as well, so the files are looked for too.
    const int status = app.waitExit(e2e::Ms(180000));
    std::vector<std::string> missing;
    for (const std::string& shot : script.shots)
        if (!fs::is_regular_file(dir + "/" + shot + ".png")) missing.push_back(shot);
    if (status != 0 || !missing.empty()) {
        std::fprintf(stderr, "frames: %s exited %d with %zu of %zu shots; its standard error:\n%s", game.c_str(),
                     status, script.shots.size() - missing.size(), script.shots.size(), app.err().c_str());
        return 1;
    }
    std::printf("frames: %s: %zu shots in %s\n", game.c_str(), script.shots.size(), dir.c_str());
    return 0;
}

// A directory that cannot be opened gives an empty set rather than an exception.
std::set<std::string> shotsIn(const std::string& dir) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".png") names.insert(e.path().filename().string());
    return names;
}

// Rows are packed without padding, three bytes a pixel, so rgb holds w * h * 3 bytes once loaded.
struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
};

// The last argument makes stb_image give three channels whatever the file holds, so a picture with
// alpha is compared by its colours alone. On failure rgb stays empty.
bool load(const std::string& path, Picture& p) {
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &p.w, &p.h, &channels, 3);
    if (!data) return false;
    p.rgb.assign(data, data + size_t(p.w) * p.h * 3);
    stbi_image_free(data);
    return true;
}

int compare(const std::string& a, const std::string& b) {
    if (!fs::is_directory(a) || !fs::is_directory(b)) {
        std::fprintf(stderr, "frames: %s is not a directory of shots\n", fs::is_directory(a) ? b.c_str() : a.c_str());
        return 2;
    }
    // The union of both sides, so that a shot found only in b is reported as well as one found
    // only in a.
    std::set<std::string> names = shotsIn(a), inB = shotsIn(b);
    names.insert(inB.begin(), inB.end());
    int differing = 0;
    for (const std::string& name : names) {
        Picture pa, pb;
        // Both are loaded whatever the first gives. When neither can be read, the message below
        // names a.
        const bool hasA = load(a + "/" + name, pa), hasB = load(b + "/" + name, pb);
        if (!hasA || !hasB) {
            std::printf("%s: missing or unreadable in %s\n", name.c_str(), hasA ? b.c_str() : a.c_str());
        } else if (pa.w != pb.w || pa.h != pb.h) {
            std::printf("%s: %d x %d pixels against %d x %d\n", name.c_str(), pa.w, pa.h, pb.w, pb.h);
        } else {
            long changed = 0;
            // One step is one pixel, counted once however many of its channels differ. The sizes
            // are equal here, so an index into pa is valid in pb.
            for (size_t i = 0; i < pa.rgb.size(); i += 3)
                if (!std::equal(&pa.rgb[i], &pa.rgb[i] + 3, &pb.rgb[i])) ++changed;
            std::printf("%s: %ld changed pixels\n", name.c_str(), changed);
            // Only an identical pair skips the count below; a missing shot, another size and
            // changed pixels all reach it.
            if (changed == 0) continue;
        }
        ++differing;
    }
    // Two empty directories have no difference, yet they prove nothing, so this is not a success.
    if (names.empty()) {
        std::printf("frames: no shots in %s or %s\n", a.c_str(), b.c_str());
        return 1;
    }
    if (differing) std::printf("frames: %d of %zu shots differ\n", differing, names.size());
    else std::printf("frames: all %zu shots are the same\n", names.size());
    return differing ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "compare") return compare(args[1], args[2]);
    if (args.empty() || args[0] != "shoot") return usage();
    std::string root = e2e::playRoot();
    std::vector<std::string> plain;
    for (size_t i = 1; i < args.size(); ++i) {
        // A --play with no value after it falls through to the next branch and is refused as an
        // unknown option. If it is given twice, the last one holds.
        if (args[i] == "--play" && i + 1 < args.size()) root = fs::absolute(args[++i]).string();
        else if (!args[i].empty() && args[i][0] == '-') return usage();
        else plain.push_back(args[i]);
    }
    if (plain.size() != 2) return usage();
    return shoot(plain[0], plain[1], root);
}
