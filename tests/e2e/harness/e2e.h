#pragma once
// End-to-end harness: a private Xvfb, a staged game started from its run directory,
// real key and mouse events through XTest, and the window's pixels.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

using Ms = std::chrono::milliseconds;

// Root of the staged play trees (build/play), set by the build.
std::string playRoot();

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool near(Rgb o, int tolerance = 24) const;
};
std::string toString(Rgb c);

// A private X server on a free display, stopped by the destructor.
class Xvfb {
public:
    explicit Xvfb(int width = 1280, int height = 1024);
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    const std::string& display() const { return display_; }  // e.g. ":57"
    bool ok() const { return pid_ > 0 && !display_.empty(); }

private:
    int pid_ = -1;
    std::string display_;
};

// The ways a file of a play tree is damaged, each a way a user's copy can go wrong.
enum class Damage {
    Pipe,         // a FIFO in its place: a reader that opens it waits for ever
    Directory,    // a directory of that name
    Unreadable,   // no read permission (has no effect on root)
    Empty,        // no bytes at all
    Half,         // its first half
    RandomBytes,  // its size and first bytes kept, the rest garbled
    HugePicture,  // a valid PNG of 8192 x 8192 black pixels, about 1.3 MB: 192 MiB decoded
};
const char* damageName(Damage kind);

// A throw-away copy of a game's play tree, removed by the destructor.
class TempTree {
public:
    explicit TempTree(const std::string& game);  // copies playRoot()/game
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;
    const std::string& root() const { return root_; }
    void remove(const std::string& relPath);  // file or directory
    void replace(const std::string& relPath, const std::string& bytes);
    void corrupt(const std::string& relPath);  // keeps the size, garbles the content
    void truncate(const std::string& relPath, long keepBytes);
    // False where the damage cannot be made here (Unreadable, for root).
    bool damage(const std::string& relPath, Damage kind);

private:
    std::string root_;
};

// A plain white window over the whole screen, from a connection of its own, until destroyed: what
// another program's window does to the game's.
class Cover {
public:
    explicit Cover(const Xvfb& x);
    ~Cover();
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;

private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

// A rectangle of window pixels, row 0 at the top.
struct Rect {
    int x, y, w, h;
};

// A window's pixels, row 0 at the top.
class Grab {
public:
    Grab() = default;
    Grab(int w, int h, std::vector<Rgb> px) : w_(w), h_(h), px_(std::move(px)) {}
    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return px_.empty(); }
    Rgb at(int x, int y) const;
    Rgb mean(int x, int y, int w, int h) const;
    Rgb mean() const { return mean(0, 0, w_, h_); }
    // Share of pixels that differ by more than tolerance in some channel (0..1).
    double differenceFrom(const Grab& other, int tolerance = 16) const;
    bool differs(const Grab& other, double minShare = 0.01, int tolerance = 16) const;
    // Share of pixels near colour c (0..1) within the rectangle (whole grab by default).
    double shareNear(Rgb c, int tolerance = 24) const;
    double shareNear(Rgb c, int tolerance, int x, int y, int w, int h) const;
    double shareNear(Rgb c, int tolerance, const Rect& r) const { return shareNear(c, tolerance, r.x, r.y, r.w, r.h); }
    Rgb mean(const Rect& r) const { return mean(r.x, r.y, r.w, r.h); }
    int distinctColours(int step = 16) const;  // coarse count of colours present
    bool savePng(const std::string& path) const;

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgb> px_;
};

// How many pixels of r differ by more than tolerance in some channel between two grabs.
int changedPixels(const Grab& a, const Grab& b, const Rect& r, int tolerance = 40);

struct LaunchOptions {
    std::string runDir;      // working directory of the program
    std::string executable;  // path, absolute or relative to runDir
    std::vector<std::string> args;
    std::map<std::string, std::string> env;  // added to / overriding the defaults
    std::vector<std::string> unsetEnv;       // e.g. {"DISPLAY"}; env still sets what it names
    bool useDisplay = true;                  // false: no DISPLAY at all
};

// Where a staged game's executable stands, and its run directory: the executable's own
// directory, as a person runs it (the play trees put it where relative paths resolve).
LaunchOptions gameLaunch(const std::string& game, const std::string& treeRoot = "");
// The run directory of a game inside its play tree ("." or "bin"), from the build's table.
std::string runSubdir(const std::string& game);

// A started program. Defaults in its environment: SDL_AUDIODRIVER=dummy,
// LIBGL_ALWAYS_SOFTWARE=1, DISPLAY of the Xvfb. Killed by the destructor if still running.
class App {
public:
    App(const Xvfb* x, LaunchOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    bool running();
    // Waits for a mapped top-level window of at least 2 x 2 pixels; false on timeout or exit.
    bool waitForWindow(Ms timeout = Ms(20000));
    std::string title();
    // The class half of WM_CLASS, which a desktop matches to an entry's StartupWMClass.
    std::string windowClass();
    int width();
    int height();
    // Where the window's top left pixel is on the screen.
    std::pair<int, int> screenPosition();

    void keyDown(const std::string& keysym);  // X keysym names: "Return", "Escape", "p", "F11"
    void keyUp(const std::string& keysym);
    void tap(const std::string& keysym, Ms hold = Ms(80));
    // Moves the window to the screen's corner and gives it that size, as a window manager does
    // (the private X server has none): the program sees it as any resize.
    void resizeWindow(int w, int h);
    void mouseMove(int x, int y);  // window coordinates
    void mouseDown(int button = 1);
    void mouseUp(int button = 1);
    void click(int x, int y, int button = 1);

    Grab grab();
    // Grabs repeatedly until pred holds (returns that grab) or the timeout passes (returns
    // the last grab; check with pred again).
    Grab waitForGrab(const std::function<bool(const Grab&)>& pred, Ms timeout = Ms(15000));

    // Exit status (0..255), or -1 if it did not end in time (then it is killed), or
    // 128 + signal when killed by a signal.
    int waitExit(Ms timeout = Ms(20000));
    void kill();
    void signal(int sig);  // e.g. SIGTERM, to the program alone
    int peakMemoryMb();    // the program's peak resident size so far (VmHWM), -1 once it has ended
    std::string out();     // standard output so far
    std::string err();     // standard error so far

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The first AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer report in a program's
// standard error, from its first line on; empty when there is none.
std::string sanitizerReport(const std::string& err);

// An 8 bits a channel RGB PNG of width x height black pixels, every row and byte of it valid:
// small on disk, width x height x 3 bytes decoded.
std::string blackPng(uint32_t width, uint32_t height);

// Whether the programs under test were built with the sanitizers.
bool sanitizedBuild();

// A small, well-formed PNG whose header claims width x height RGB pixels over an empty zlib
// stream: a reader that trusts the header sets out to decode the whole picture.
std::string pngClaiming(uint32_t width, uint32_t height);

// Runs a shell command; its exit status (-1 when it did not end normally), and what it wrote
// to standard output and standard error together.
int runShell(const std::string& command, std::string* output = nullptr);
// Relative paths of every file under dir, links to files among them.
std::set<std::string> filesUnder(const std::string& dir);

void sleepFor(Ms d);
// Screenshots for people to look at: build/e2e-shots/<name>.png.
void saveShot(const Grab& g, const std::string& name);

}  // namespace e2e
