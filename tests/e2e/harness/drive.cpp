#include "drive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace e2e {

namespace fs = std::filesystem;

namespace {

std::string trim(const std::string& s) {
    // The carriage return is stripped at the end only, so lines ending in CRLF read like the
    // others.
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// getline gives no part after a final separator: "a|b|" yields two parts, not three. A table line
// with an empty last column is therefore one field short and refused.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep)) parts.push_back(trim(part));
    return parts;
}

bool toInt(const std::string& s, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(s, &used);
        // stoi stops at the first character that is no digit, so "640px" uses 3 of 5 characters
        // and is refused. Text without a number, or one out of range, throws and ends in the
        // handler.
        return used == s.size();
    } catch (...) {
        return false;
    }
}

}  // namespace

std::vector<GameDrive> readDriveTable(const std::string& path) {
    const std::string file = path.empty() ? HEXABOUND_DRIVE_TABLE : path;
    std::ifstream in(file);
    if (!in) std::fprintf(stderr, "e2e: cannot read %s\n", file.c_str());
    std::vector<GameDrive> table;
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f = split(line, '|');
        GameDrive d;
        // game | title | run directory | sound | window size | into play | into pause | quit | exit status | icon
        size_t x = f.size() == 10 ? f[4].find('x') : std::string::npos;
        // The test of x comes first because it is also npos when the line has not ten fields, and
        // the fields indexed after it might not exist. For "640x480", x is 3 and the halves are
        // "640" and "480".
        if (x == std::string::npos || !toInt(f[4].substr(0, x), d.width) || !toInt(f[4].substr(x + 1), d.height) ||
            !toInt(f[8], d.quitStatus) || f[0].empty()) {
            std::fprintf(stderr, "e2e: %s: cannot read the line \"%s\"\n", file.c_str(), line.c_str());
            continue;
        }
        d.game = f[0];
        // A dash stands for no steps; perform accepts the resulting empty string and does nothing.
        d.intoPlay = f[5] == "-" ? "" : f[5];
        d.intoPause = f[6] == "-" ? "" : f[6];
        d.quit = f[7] == "-" ? "" : f[7];
        table.push_back(d);
    }
    return table;
}

// The first line for the game wins, and out is left untouched when there is none.
bool findDrive(const std::string& game, GameDrive& out, const std::string& path) {
    for (const GameDrive& d : readDriveTable(path))
        if (d.game == game) {
            out = d;
            return true;
        }
    return false;
}

// Steps are separated by white space, so none can contain a space. "click:320,290" splits at the
// colon and then at the comma into a = 320 and b = 290. The first step that cannot be read ends
// the run, with the earlier ones already carried out.
bool perform(App& app, const std::string& steps) {
    std::istringstream in(steps);
    std::string step;
    while (in >> step) {
        size_t colon = step.find(':');
        std::string kind = step.substr(0, colon), arg = colon == std::string::npos ? "" : step.substr(colon + 1);
        int a = 0, b = 0;
        size_t comma = arg.find(',');
        if (kind == "key" && !arg.empty()) {
            app.tap(arg);
        } else if (kind == "click" && comma != std::string::npos && toInt(arg.substr(0, comma), a) &&
                   toInt(arg.substr(comma + 1), b)) {
            app.click(a, b);
        } else if (kind == "wait" && toInt(arg, a) && a >= 0) {
            sleepFor(Ms(a));
        } else {
            std::fprintf(stderr, "e2e: cannot perform the step \"%s\"\n", step.c_str());
            return false;
        }
        sleepFor(Ms(100));  // let the program take the event before the next one
    }
    return true;
}

namespace {

// The value of key in a desktop entry ("" when it has none).
std::string desktopValue(const std::string& entry, const std::string& key) {
    std::ifstream in(entry);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

}  // namespace

void checkStartsFromCommandAndQuits(const std::string& game, const std::string& command,
                                    const std::string& desktopEntry, const std::string& runDir,
                                    const std::string& shot) {
    GameDrive drive;
    ASSERT_TRUE(findDrive(game, drive)) << "no line for " << game << " in the drive table";
    Xvfb x;
    ASSERT_TRUE(x.ok());
    LaunchOptions o;
    o.runDir = runDir;
    o.executable = command;
    App app(&x, o);
    ASSERT_TRUE(app.waitForWindow(Ms(30000))) << app.err();
    EXPECT_EQ(app.width(), drive.width);
    EXPECT_EQ(app.height(), drive.height);
    // A dock matches the window to its menu entry by this class.
    EXPECT_EQ(app.windowClass(), desktopValue(desktopEntry, "StartupWMClass"));
    Grab first = app.waitForGrab([](const Grab& g) { return g.distinctColours() > 8; }, Ms(20000));
    saveShot(first, shot);
    EXPECT_GT(first.distinctColours(), 8)
        << game << "'s first screen (" HEXABOUND_SHOT_DIR "/" << shot << ".png) shows " << first.distinctColours()
        << " colours: a game is taken as started once its first screen shows more than 8";
    ASSERT_TRUE(perform(app, drive.quit));
    EXPECT_EQ(app.waitExit(Ms(20000)), drive.quitStatus) << app.err();
}

void checkDamage(const std::string& game, const std::vector<DamageRow>& rows, int maxPeakMb) {
    GameDrive drive;
    ASSERT_TRUE(findDrive(game, drive)) << "no line for " << game << " in the drive table";
    for (const DamageRow& row : rows) {
        std::string what = damageName(row.kind);
        for (const auto& f : row.files) what += " " + f;
        SCOPED_TRACE(what);
        TempTree tree(game);
        bool made = true;
        for (const auto& f : row.files) made = tree.damage(f, row.kind) && made;
        if (!made) {
            std::printf("passed over: %s cannot be made here\n", what.c_str());
            continue;
        }
        Xvfb x;
        ASSERT_TRUE(x.ok());
        App app(&x, gameLaunch(game, tree.root()));
        int peak = 0;
        if (row.exitStatus >= 0) {
            EXPECT_EQ(app.waitExit(Ms(30000)), row.exitStatus) << app.err();
        } else {
            ASSERT_TRUE(app.waitForWindow(Ms(30000))) << "no window; standard error:\n" << app.err();
            EXPECT_TRUE(perform(app, drive.intoPlay)) << drive.intoPlay;
            sleepFor(Ms(1500));
            EXPECT_TRUE(app.running()) << "it ended in play; standard error:\n" << app.err();
            peak = app.peakMemoryMb();
            EXPECT_TRUE(perform(app, drive.quit)) << drive.quit;
            EXPECT_EQ(app.waitExit(Ms(20000)), drive.quitStatus) << app.err();
        }
        EXPECT_LT(peak, maxPeakMb) << "MB at its peak";
        const std::string err = app.err();
        int named = 0;
        for (const auto& f : row.files) {
            const std::string name = fs::path(f).filename().string();
            const bool said = err.find(name) != std::string::npos;
            named += said;
            if (row.kind != Damage::HugePicture) {
                EXPECT_TRUE(said) << "nothing on standard error names " << f << ":\n" << err;
            }
        }
        if (row.kind == Damage::HugePicture) {
            EXPECT_GT(named, 0) << "no refusal on standard error:\n" << err;
        }
    }
}

}  // namespace e2e
