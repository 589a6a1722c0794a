#include "e2e.h"

// Before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "stb_image_write.h"

extern char** environ;

namespace fs = std::filesystem;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string makeTempDir(const std::string& prefix) {
    std::string tmpl = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return {};
    return buf.data();
}

// Windows come and go while we look at them; their errors are expected, not fatal.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

void installXErrorHandler() {
    static bool done = [] {
        XSetErrorHandler(ignoreXErrors);
        return true;
    }();
    (void)done;
}

}  // namespace

std::string sanitizerReport(const std::string& err) {
    size_t at = std::string::npos;
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", ": runtime error: "})
        at = std::min(at, err.find(mark));
    if (at == std::string::npos) return {};
    at = err.rfind('\n', at);
    at = at == std::string::npos ? 0 : at + 1;
    return err.substr(at, 8000);
}

std::string playRoot() {
    const char* env = std::getenv("HEXABOUND_PLAY_ROOT");
    return env && *env ? env : HEXABOUND_PLAY_ROOT;
}

bool Rgb::near(Rgb o, int t) const {
    return std::abs(r - o.r) <= t && std::abs(g - o.g) <= t && std::abs(b - o.b) <= t;
}

std::string toString(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

void sleepFor(Ms d) { std::this_thread::sleep_for(d); }

// ---------------------------------------------------------------- Xvfb

Xvfb::Xvfb(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::string fdArg = std::to_string(fds[1]);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
        setpgid(0, 0);
        execl(HEXABOUND_XVFB, "Xvfb", "-displayfd", fdArg.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
              "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return;
    }
    pid_ = pid;
    std::string number;
    auto deadline = Clock::now() + Ms(20000);
    while (Clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 200) > 0) {
            char c;
            ssize_t n = read(fds[0], &c, 1);
            if (n <= 0) break;
            if (c == '\n') break;
            number.push_back(c);
        }
        int status;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            break;
        }
    }
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
}

Xvfb::~Xvfb() {
    if (pid_ > 0) {
        ::kill(-pid_, SIGTERM);
        ::kill(pid_, SIGTERM);
        int status;
        for (int i = 0; i < 50; ++i) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) return;
            sleepFor(Ms(20));
        }
        ::kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
}

// ---------------------------------------------------------------- TempTree

TempTree::TempTree(const std::string& game) {
    root_ = makeTempDir("hexabound-" + game);
    std::error_code ec;
    fs::copy(playRoot() + "/" + game, root_, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) std::fprintf(stderr, "e2e: copying the play tree of %s failed: %s\n", game.c_str(), ec.message().c_str());
}

TempTree::~TempTree() {
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
}

void TempTree::remove(const std::string& rel) {
    std::error_code ec;
    fs::remove_all(root_ + "/" + rel, ec);
}

void TempTree::replace(const std::string& rel, const std::string& bytes) {
    std::ofstream out(root_ + "/" + rel, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TempTree::corrupt(const std::string& rel) {
    std::string path = root_ + "/" + rel;
    std::string bytes = readWhole(path);
    std::mt19937 rng(1234);
    // Keep a few leading bytes so that format sniffing still recognises the file type,
    // then garble the rest: the worst case for a reader.
    for (size_t i = std::min<size_t>(8, bytes.size()); i < bytes.size(); ++i) bytes[i] = static_cast<char>(rng());
    replace(rel, bytes);
}

void TempTree::truncate(const std::string& rel, long keep) {
    std::string bytes = readWhole(root_ + "/" + rel);
    if (keep >= 0 && static_cast<size_t>(keep) < bytes.size()) bytes.resize(static_cast<size_t>(keep));
    replace(rel, bytes);
}

const char* damageName(Damage kind) {
    switch (kind) {
    case Damage::Pipe: return "a pipe";
    case Damage::Directory: return "a directory";
    case Damage::Unreadable: return "unreadable";
    case Damage::Empty: return "empty";
    case Damage::Half: return "cut in half";
    case Damage::RandomBytes: return "garbled";
    case Damage::HugePicture: return "an 8192 x 8192 picture";
    }
    return "damaged";
}

bool TempTree::damage(const std::string& rel, Damage kind) {
    const std::string path = root_ + "/" + rel;
    std::error_code ec;
    switch (kind) {
    case Damage::Pipe: remove(rel); return mkfifo(path.c_str(), 0644) == 0;
    case Damage::Directory: remove(rel); return fs::create_directory(path, ec);
    case Damage::Unreadable:
        if (geteuid() == 0) return false;
        fs::permissions(path, fs::perms::none, ec);
        return !ec;
    case Damage::Empty: replace(rel, ""); return true;
    case Damage::Half: truncate(rel, static_cast<long>(fs::file_size(path, ec) / 2)); return !ec;
    case Damage::RandomBytes: corrupt(rel); return true;
    case Damage::HugePicture: replace(rel, blackPng(8192, 8192)); return true;
    }
    return false;
}

// ---------------------------------------------------------------- Cover

Cover::Cover(const Xvfb& x) : display_(XOpenDisplay(x.display().c_str())) {
    Display* dpy = static_cast<Display*>(display_);
    if (!dpy) return;
    XSetWindowAttributes a{};
    a.override_redirect = True;
    a.background_pixel = WhitePixel(dpy, DefaultScreen(dpy));
    const int screen = DefaultScreen(dpy);
    window_ = XCreateWindow(dpy, DefaultRootWindow(dpy), 0, 0, static_cast<unsigned>(DisplayWidth(dpy, screen)),
                            static_cast<unsigned>(DisplayHeight(dpy, screen)), 0, CopyFromParent, InputOutput,
                            CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
    XMapRaised(dpy, window_);
    XSync(dpy, False);
}

Cover::~Cover() {
    Display* dpy = static_cast<Display*>(display_);
    if (!dpy) return;
    XDestroyWindow(dpy, window_);
    XSync(dpy, False);
    XCloseDisplay(dpy);
}

// ---------------------------------------------------------------- Grab

Rgb Grab::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
    return px_[static_cast<size_t>(y) * w_ + x];
}

Rgb Grab::mean(int x, int y, int w, int h) const {
    long r = 0, g = 0, b = 0, n = 0;
    for (int j = std::max(0, y); j < std::min(h_, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(w_, x + w); ++i) {
            const Rgb& c = px_[static_cast<size_t>(j) * w_ + i];
            r += c.r;
            g += c.g;
            b += c.b;
            ++n;
        }
    if (n == 0) return {};
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

int changedPixels(const Grab& a, const Grab& b, const Rect& r, int tolerance) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (!a.at(x, y).near(b.at(x, y), tolerance)) ++n;
    return n;
}

double Grab::differenceFrom(const Grab& o, int tolerance) const {
    if (w_ != o.w_ || h_ != o.h_ || px_.empty()) return 1.0;
    size_t diff = 0;
    for (size_t i = 0; i < px_.size(); ++i)
        if (!px_[i].near(o.px_[i], tolerance)) ++diff;
    return double(diff) / px_.size();
}

bool Grab::differs(const Grab& o, double minShare, int tolerance) const {
    return differenceFrom(o, tolerance) >= minShare;
}

double Grab::shareNear(Rgb c, int tolerance) const { return shareNear(c, tolerance, 0, 0, w_, h_); }

double Grab::shareNear(Rgb c, int tolerance, int x, int y, int w, int h) const {
    size_t hit = 0, n = 0;
    for (int j = std::max(0, y); j < std::min(h_, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(w_, x + w); ++i) {
            ++n;
            if (px_[static_cast<size_t>(j) * w_ + i].near(c, tolerance)) ++hit;
        }
    return n ? double(hit) / n : 0.0;
}

int Grab::distinctColours(int step) const {
    std::set<int> seen;
    step = std::max(1, step);
    for (const Rgb& c : px_) seen.insert((c.r / step) << 16 | (c.g / step) << 8 | (c.b / step));
    return static_cast<int>(seen.size());
}

bool Grab::savePng(const std::string& path) const {
    if (px_.empty()) return false;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::vector<unsigned char> bytes;
    bytes.reserve(px_.size() * 3);
    for (const Rgb& c : px_) {
        bytes.push_back(static_cast<unsigned char>(c.r));
        bytes.push_back(static_cast<unsigned char>(c.g));
        bytes.push_back(static_cast<unsigned char>(c.b));
    }
    return stbi_write_png(path.c_str(), w_, h_, 3, bytes.data(), w_ * 3) != 0;
}

namespace {

uint32_t crc32(const std::string& bytes) {
    uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

std::string bigEndian(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

std::string pngChunk(const std::string& type, const std::string& data) {
    return bigEndian(uint32_t(data.size())) + type + data + bigEndian(crc32(type + data));
}

}  // namespace

namespace {

// Deflate's bits, least significant first; a Huffman code goes in from its top bit down.
class BitWriter {
public:
    void bits(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bit((value >> i) & 1u);
    }
    void code(uint32_t value, int length) {
        for (int i = length - 1; i >= 0; --i) bit((value >> i) & 1u);
    }
    std::string finish() {
        if (used_) out_ += char(byte_);
        return out_;
    }

private:
    void bit(uint32_t b) {
        byte_ |= b << used_;
        if (++used_ == 8) {
            out_ += char(byte_);
            byte_ = 0;
            used_ = 0;
        }
    }
    std::string out_;
    uint32_t byte_ = 0;
    int used_ = 0;
};

// A zlib stream of count zero bytes: one literal, then copies of 258 bytes at distance 1, in the
// fixed Huffman codes (13 bits for each 258 bytes).
std::string zlibZeros(uint64_t count) {
    BitWriter w;
    w.bits(1, 1);  // the last block
    w.bits(1, 2);  // fixed codes
    uint64_t left = count;
    const auto literalZero = [&] { w.code(0x30, 8); };
    if (left) {
        literalZero();
        --left;
    }
    for (; left >= 258; left -= 258) {
        w.code(0xC5, 8);  // length 258
        w.code(0, 5);     // distance 1
    }
    for (; left; --left) literalZero();
    w.code(0, 7);  // end of block
    const uint32_t adler = (uint32_t(count % 65521) << 16) | 1u;
    return std::string("\x78\x01", 2) + w.finish() + bigEndian(adler);
}

}  // namespace

std::string blackPng(uint32_t width, uint32_t height) {
    const std::string ihdr = bigEndian(width) + bigEndian(height) + std::string("\x08\x02\x00\x00\x00", 5);
    const uint64_t raw = uint64_t(height) * (1 + uint64_t(width) * 3);  // each row: filter 0, then its pixels
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", zlibZeros(raw)) +
           pngChunk("IEND", "");
}

bool sanitizedBuild() { return HEXABOUND_SANITIZED; }

std::string pngClaiming(uint32_t width, uint32_t height) {
    const std::string ihdr = bigEndian(width) + bigEndian(height) + std::string("\x08\x02\x00\x00\x00", 5);
    const std::string idat("\x78\x9c\x03\x00\x00\x00\x00\x01", 8);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", idat) + pngChunk("IEND", "");
}

int runShell(const std::string& command, std::string* output) {
    std::string cmd = "(" + command + ") 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int st = pclose(p);
    if (output) *output = out;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

std::set<std::string> filesUnder(const std::string& dir) {
    namespace fs = std::filesystem;
    std::set<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
        if (it->is_regular_file()) files.insert(it->path().lexically_relative(dir).string());
    return files;
}

void saveShot(const Grab& g, const std::string& name) {
    g.savePng(std::string(HEXABOUND_SHOT_DIR) + "/" + name + ".png");
}

// ---------------------------------------------------------------- App

// "game:dir,game:dir,...", from the build's one table of the games.
std::string runSubdir(const std::string& game) {
    std::string table = HEXABOUND_RUN_DIRS;
    size_t at = 0;
    while (at <= table.size()) {
        size_t end = table.find(',', at);
        if (end == std::string::npos) end = table.size();
        std::string entry = table.substr(at, end - at);
        size_t colon = entry.find(':');
        if (colon != std::string::npos && entry.substr(0, colon) == game) return entry.substr(colon + 1);
        at = end + 1;
    }
    return ".";
}

LaunchOptions gameLaunch(const std::string& game, const std::string& treeRoot) {
    std::string root = treeRoot.empty() ? playRoot() + "/" + game : treeRoot;
    LaunchOptions o;
    o.runDir = root + "/" + runSubdir(game);
    o.executable = o.runDir + "/" + game;
    return o;
}

struct App::Impl {
    LaunchOptions options;
    pid_t pid = -1;
    int status = -1;
    bool exited = false;
    std::string outPath, errPath, tempDir;
    Display* dpy = nullptr;
    Window win = 0;

    bool reap(bool block) {
        if (exited || pid <= 0) return exited;
        int st;
        pid_t r = waitpid(pid, &st, block ? 0 : WNOHANG);
        if (r == pid) {
            exited = true;
            status = WIFEXITED(st) ? WEXITSTATUS(st) : WIFSIGNALED(st) ? 128 + WTERMSIG(st) : -1;
        }
        return exited;
    }

    Window findWindow() {
        if (!dpy) return 0;
        Window root = DefaultRootWindow(dpy), parent, *children = nullptr;
        unsigned n = 0;
        if (!XQueryTree(dpy, root, &root, &parent, &children, &n)) return 0;
        Window best = 0;
        long bestArea = 0;
        for (unsigned i = 0; i < n; ++i) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(dpy, children[i], &a)) continue;
            if (a.map_state != IsViewable || a.c_class != InputOutput || a.width < 2 || a.height < 2) continue;
            long area = long(a.width) * a.height;
            if (area > bestArea) {
                best = children[i];
                bestArea = area;
            }
        }
        if (children) XFree(children);
        return best;
    }

    void focus() {
        if (!dpy || !win) return;
        XSetInputFocus(dpy, win, RevertToPointerRoot, CurrentTime);
        XFlush(dpy);
    }

    void rootPosition(int x, int y, int& rx, int& ry) {
        Window child;
        XTranslateCoordinates(dpy, win, DefaultRootWindow(dpy), x, y, &rx, &ry, &child);
    }
};

App::App(const Xvfb* x, LaunchOptions options) : impl_(new Impl) {
    installXErrorHandler();
    Impl& d = *impl_;
    d.options = std::move(options);
    d.tempDir = makeTempDir("hexabound-app");
    d.outPath = d.tempDir + "/stdout";
    d.errPath = d.tempDir + "/stderr";

    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        size_t eq = kv.find('=');
        if (eq != std::string::npos) env[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    env["SDL_AUDIODRIVER"] = "dummy";
    env["LIBGL_ALWAYS_SOFTWARE"] = "1";
    if (!env.count("LP_NUM_THREADS")) env["LP_NUM_THREADS"] = "2";
    env.erase("DISPLAY");
    if (d.options.useDisplay && x) env["DISPLAY"] = x->display();
    // What is unset goes first, so that a variable both unset and given takes the given value.
    for (const auto& name : d.options.unsetEnv) env.erase(name);
    for (const auto& kv : d.options.env) env[kv.first] = kv.second;

    std::vector<std::string> envStrings;
    for (const auto& kv : env) envStrings.push_back(kv.first + "=" + kv.second);
    std::vector<char*> envp;
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStrings = {d.options.executable};
    argStrings.insert(argStrings.end(), d.options.args.begin(), d.options.args.end());
    std::vector<char*> argv;
    for (auto& s : argStrings) argv.push_back(s.data());
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        int in = open("/dev/null", O_RDONLY);
        int out = open(d.outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(d.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        if (!d.options.runDir.empty() && chdir(d.options.runDir.c_str()) != 0) {
            std::fprintf(stderr, "e2e: cannot enter %s\n", d.options.runDir.c_str());
            _exit(126);
        }
        execve(argv[0], argv.data(), envp.data());
        std::fprintf(stderr, "e2e: cannot start %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    d.pid = pid;
    if (x && x->ok()) d.dpy = XOpenDisplay(x->display().c_str());
}

App::~App() {
    kill();
    // Found by a sanitizer, a fault fails the test whether or not it looks at the exit status.
    std::string report = sanitizerReport(err());
    if (!report.empty()) ADD_FAILURE() << impl_->options.executable << " reported:\n" << report;
    if (impl_->dpy) XCloseDisplay(impl_->dpy);
    std::error_code ec;
    if (!impl_->tempDir.empty()) fs::remove_all(impl_->tempDir, ec);
}

bool App::running() { return impl_->pid > 0 && !impl_->reap(false); }

bool App::waitForWindow(Ms timeout) {
    Impl& d = *impl_;
    auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        if (!running()) return false;
        Window w = d.findWindow();
        if (w) {
            d.win = w;
            // Let the program finish mapping and draw its first frames.
            sleepFor(Ms(300));
            d.focus();
            int cx, cy;
            d.rootPosition(width() / 2, height() / 2, cx, cy);
            XTestFakeMotionEvent(d.dpy, DefaultScreen(d.dpy), cx, cy, CurrentTime);
            XFlush(d.dpy);
            return true;
        }
        sleepFor(Ms(50));
    }
    return false;
}

std::string App::windowClass() {
    Impl& d = *impl_;
    if (!d.dpy || !d.win) return {};
    XClassHint hint{};
    std::string result;
    if (XGetClassHint(d.dpy, d.win, &hint)) {
        if (hint.res_class) result = hint.res_class;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return result;
}

std::string App::title() {
    Impl& d = *impl_;
    if (!d.dpy || !d.win) return {};
    Atom utf8 = XInternAtom(d.dpy, "UTF8_STRING", False), netName = XInternAtom(d.dpy, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string result;
    if (XGetWindowProperty(d.dpy, d.win, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data && count > 0)
        result.assign(reinterpret_cast<char*>(data), count);
    if (data) XFree(data);
    if (result.empty()) {
        char* name = nullptr;
        if (XFetchName(d.dpy, d.win, &name) && name) {
            result = name;
            XFree(name);
        }
    }
    return result;
}

int App::width() {
    XWindowAttributes a;
    if (!impl_->dpy || !impl_->win || !XGetWindowAttributes(impl_->dpy, impl_->win, &a)) return 0;
    return a.width;
}

int App::height() {
    XWindowAttributes a;
    if (!impl_->dpy || !impl_->win || !XGetWindowAttributes(impl_->dpy, impl_->win, &a)) return 0;
    return a.height;
}

std::pair<int, int> App::screenPosition() {
    int x = 0, y = 0;
    if (impl_->dpy && impl_->win) impl_->rootPosition(0, 0, x, y);
    return {x, y};
}

static void keyEvent(Display* dpy, const std::string& keysym, bool down) {
    if (!dpy) return;
    KeySym sym = XStringToKeysym(keysym.c_str());
    KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy, sym);
    if (!code) {
        std::fprintf(stderr, "e2e: no key for keysym '%s'\n", keysym.c_str());
        return;
    }
    XTestFakeKeyEvent(dpy, code, down ? True : False, CurrentTime);
    XFlush(dpy);
}

void App::keyDown(const std::string& keysym) {
    impl_->focus();
    keyEvent(impl_->dpy, keysym, true);
}

void App::keyUp(const std::string& keysym) { keyEvent(impl_->dpy, keysym, false); }

void App::tap(const std::string& keysym, Ms hold) {
    keyDown(keysym);
    sleepFor(hold);
    keyUp(keysym);
    sleepFor(Ms(40));
}

void App::resizeWindow(int w, int h) {
    Impl& d = *impl_;
    if (!d.dpy || !d.win) return;
    XMoveResizeWindow(d.dpy, d.win, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h));
    XSync(d.dpy, False);
}

void App::mouseMove(int x, int y) {
    Impl& d = *impl_;
    if (!d.dpy || !d.win) return;
    int rx, ry;
    d.rootPosition(x, y, rx, ry);
    XTestFakeMotionEvent(d.dpy, DefaultScreen(d.dpy), rx, ry, CurrentTime);
    XFlush(d.dpy);
}

void App::mouseDown(int button) {
    if (!impl_->dpy) return;
    XTestFakeButtonEvent(impl_->dpy, static_cast<unsigned>(button), True, CurrentTime);
    XFlush(impl_->dpy);
}

void App::mouseUp(int button) {
    if (!impl_->dpy) return;
    XTestFakeButtonEvent(impl_->dpy, static_cast<unsigned>(button), False, CurrentTime);
    XFlush(impl_->dpy);
}

void App::click(int x, int y, int button) {
    impl_->focus();
    mouseMove(x, y);
    sleepFor(Ms(60));
    mouseDown(button);
    sleepFor(Ms(80));
    mouseUp(button);
    sleepFor(Ms(40));
}

Grab App::grab() {
    Impl& d = *impl_;
    int w = width(), h = height();
    if (w <= 0 || h <= 0) return {};
    XImage* img = XGetImage(d.dpy, d.win, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!img) return {};
    std::vector<Rgb> px(static_cast<size_t>(w) * h);
    auto shiftOf = [](unsigned long mask) {
        int s = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++s;
        }
        return s;
    };
    int rs = shiftOf(img->red_mask), gs = shiftOf(img->green_mask), bs = shiftOf(img->blue_mask);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned long p = XGetPixel(img, x, y);
            px[static_cast<size_t>(y) * w + x] = {static_cast<int>((p & img->red_mask) >> rs),
                                                  static_cast<int>((p & img->green_mask) >> gs),
                                                  static_cast<int>((p & img->blue_mask) >> bs)};
        }
    XDestroyImage(img);
    return Grab(w, h, std::move(px));
}

Grab App::waitForGrab(const std::function<bool(const Grab&)>& pred, Ms timeout) {
    auto deadline = Clock::now() + timeout;
    Grab g = grab();
    while (!pred(g) && Clock::now() < deadline) {
        if (!running()) break;
        sleepFor(Ms(100));
        g = grab();
    }
    return g;
}

int App::waitExit(Ms timeout) {
    Impl& d = *impl_;
    auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        if (d.reap(false)) return d.status;
        sleepFor(Ms(20));
    }
    if (d.reap(false)) return d.status;
    kill();
    return -1;
}

void App::kill() {
    Impl& d = *impl_;
    if (d.pid > 0 && !d.reap(false)) {
        ::kill(-d.pid, SIGKILL);
        ::kill(d.pid, SIGKILL);
        d.reap(true);
        d.status = -1;
    }
}

void App::signal(int sig) {
    if (impl_->pid > 0 && !impl_->reap(false)) ::kill(impl_->pid, sig);
}

int App::peakMemoryMb() {
    if (!running()) return -1;
    std::ifstream status("/proc/" + std::to_string(impl_->pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return static_cast<int>(std::strtol(line.c_str() + 6, nullptr, 10) / 1024);
    return -1;
}

std::string App::out() { return readWhole(impl_->outPath); }
std::string App::err() { return readWhole(impl_->errPath); }

}  // namespace e2e
