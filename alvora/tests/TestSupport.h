#pragma once
// Stand-ins for the platform in the rules' tests.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Camera.h"
#include "Event.h"
#include "Light.h"
#include "Painter.h"
#include "Text.h"

struct CountingLoader : ObjectLoader {
    std::map<ObjectKind, int> built;
    void objectBuilt(ObjectKind k) override { ++built[k]; }
};

struct FakeClock : Clock {
    uint32_t now = 1000;
    uint32_t ticks() const override { return now; }
};

// A line of text as it was when drawn.
struct DrawnText {
    std::string text, fontName;
    int size = 0;
    Colour colour;
    Align align = Align::Left;
    int x = 0, y = 0;
};

// Writes down what was drawn, in order.
struct RecordingPainter : Painter {
    std::vector<std::string> calls;
    std::vector<DrawnText> texts;
    Viewport vp;
    Viewport viewport() const override { return vp; }
    void fillPolygons() override { calls.push_back("fill"); }
    void drawText(const Text& t) override {
        calls.push_back("text " + t.text());
        texts.push_back({t.text(), t.fontName(), t.size(), t.colour(), t.align, t.x, t.y});
    }
    void beginScene(const Camera&, const Light* light) override { calls.push_back(light ? "scene lit" : "scene"); }
    void drawPlain(ObjectKind k, Vec3 p) override { calls.push_back(name(k) + " " + std::to_string(int(p.x))); }
    void drawEndPiece(Vec3 p, bool turned) override {
        calls.push_back(std::string(turned ? "end " : "start ") + std::to_string(int(p.x)));
    }
    void drawCube(Vec3, float) override { calls.push_back("cube"); }
    void endScene() override { calls.push_back("end scene"); }
    static std::string name(ObjectKind k) {
        switch (k) {
        case ObjectKind::Obstacle: return "spike";
        case ObjectKind::Platform: return "platform";
        case ObjectKind::LevelSection: return "section";
        default: return "other";
        }
    }
};

inline Event keyDown(Key k) { return {EventType::KeyDown, k}; }
inline Event keyUp(Key k) { return {EventType::KeyUp, k}; }

// A file of its own in the temporary directory (tests run side by side), removed by the
// destructor.
class TempFile {
public:
    TempFile(const std::string& name, const std::string& content) {
        std::string pattern = std::string(P_tmpdir) + "/alvora-XXXXXX-" + name;
        const int fd = mkstemps(pattern.data(), static_cast<int>(name.size() + 1));
        if (fd >= 0) close(fd);
        path_ = pattern;
        std::ofstream(path_, std::ios::binary) << content;
    }
    ~TempFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A directory of its own in the temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = std::string(P_tmpdir) + "/alvora-XXXXXX";
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The paths a reader must refuse, each made in dir under the name given: a directory, a
// link to itself, a pipe, and a sparse file of 4 GiB.
struct BadPath {
    const char* what;
    std::string path;
    const char* said;  // in the line on standard error
};
inline std::vector<BadPath> badPaths(const TempDir& dir, const std::string& name) {
    std::vector<BadPath> paths;
    std::filesystem::create_directories(dir / ("directory/" + name));
    paths.push_back({"a directory", dir / ("directory/" + name), "a directory"});
    std::filesystem::create_directories(dir / "loop");
    std::filesystem::create_symlink(name, dir / ("loop/" + name));
    paths.push_back({"a link to itself", dir / ("loop/" + name), "cannot be read"});
    std::filesystem::create_directories(dir / "pipe");
    mkfifo((dir / ("pipe/" + name)).c_str(), 0600);
    paths.push_back({"a pipe", dir / ("pipe/" + name), "not a regular file"});
    std::filesystem::create_directories(dir / "huge");
    std::ofstream(dir / ("huge/" + name)) << "<";
    std::filesystem::resize_file(dir / ("huge/" + name), std::uintmax_t{4} << 30);
    paths.push_back({"4 GiB", dir / ("huge/" + name), "4294967296 bytes"});
    return paths;
}

// The most memory the process has held so far, in KiB.
inline long peakKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}
