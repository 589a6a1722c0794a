// The build installed as a person installs it: into a prefix under DESTDIR, then every
// installed game started from its command out of an unrelated directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "drive.h"
#include "e2e.h"

using namespace e2e;
namespace fs = std::filesystem;

namespace {

const char* const kPrefix = "/opt/hexabound-check";

// Splits the build's comma-separated list and drops empty pieces: "a,,b," gives a and b. With an
// empty list the loops over the games check nothing.
std::vector<std::string> installedGames() {
    std::vector<std::string> games;
    std::istringstream in(HEXABOUND_INSTALLED_GAMES);
    std::string g;
    while (std::getline(in, g, ','))
        if (!g.empty()) games.push_back(g);
    return games;
}

const std::string kManifest = HEXABOUND_BUILD_DIR "/install_manifest.txt";
const std::string kMadeDirectories = HEXABOUND_BUILD_DIR "/install_directories.txt";

// An install writes the build's records of what it put where: those of a person's real install
// are put back once a test's own install is done.
class KeptInstallRecords {
public:
    // Copies each record to a .kept file beside it, replacing one left by an earlier run. The
    // names are fixed, so two of these objects must not be alive at once.
    KeptInstallRecords() {
        for (const std::string& f : {kManifest, kMadeDirectories}) {
            std::error_code ec;
            if (fs::exists(f, ec)) fs::copy_file(f, f + ".kept", fs::copy_options::overwrite_existing, ec);
        }
    }
    // A record with no .kept copy did not exist before, so the one the test's install wrote is
    // removed instead of being taken for a real install's.
    ~KeptInstallRecords() {
        for (const std::string& f : {kManifest, kMadeDirectories}) {
            std::error_code ec;
            if (fs::exists(f + ".kept", ec)) fs::rename(f + ".kept", f, ec);
            else fs::remove(f, ec);
        }
    }
};

class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char tmpl[] = "/tmp/hexabound-destdir-XXXXXX";
        // Leaving early keeps installed_ false, which makes SetUp fail each test before its body
        // runs.
        if (!mkdtemp(tmpl)) return;
        destdir_ = tmpl;
        // Lives to the end of this function, so the manifest has to be read here, before the
        // destructor puts the old one back.
        KeptInstallRecords kept;
        // CMake puts DESTDIR before the prefix, giving for instance
        // /tmp/hexabound-destdir-abc123/opt/hexabound-check, so the real /opt is left alone.
        installed_ = runShell("DESTDIR='" + destdir_ +
                                  "' '" HEXABOUND_CMAKE "' --install '" HEXABOUND_BUILD_DIR "' --prefix " + kPrefix,
                              &log_) == 0;
        std::ifstream in(kManifest);
        // The manifest leaves DESTDIR out: its lines begin with /opt/hexabound-check, which is why
        // a path relative to destdir_ is looked up with a "/" before it.
        for (std::string line; std::getline(in, line);) manifest_.insert(line);
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        if (!destdir_.empty()) fs::remove_all(destdir_, ec);
    }
    void SetUp() override { ASSERT_TRUE(installed_) << log_; }
    static std::string root() { return destdir_ + kPrefix; }

    static std::string destdir_, log_;
    static std::set<std::string> manifest_;
    static bool installed_;
};
std::string Installed::destdir_, Installed::log_;
std::set<std::string> Installed::manifest_;
bool Installed::installed_ = false;

// Reads the first 24 bytes: the PNG signature, then the header chunk with the width at byte 16 and
// the height at byte 20, both big-endian. For 256 the bytes are 0, 0, 1, 0, and 1 << 8 gives 256.
// A shorter file gives false.
bool pngOfSize(const std::string& path, int size) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return h[1] == 'P' && h[2] == 'N' && h[3] == 'G' && be(16) == size && be(20) == size;
}

}  // namespace

TEST_F(Installed, EveryGameHasItsTreeCommandEntryIconsAndManualPage) {
    for (const std::string& game : installedGames()) {
        SCOPED_TRACE(game);
        const std::string tree = root() + "/share/games/hexabound/" + game;
        std::set<std::string> staged = filesUnder(playRoot() + "/" + game);
        // Left out of the comparison, as this one staged file is not expected in the installed
        // tree. Comparing whole sets then finds extra files as well as missing ones.
        staged.erase(".assets-stamp");
        EXPECT_EQ(filesUnder(tree), staged) << "the play tree is installed as it is staged";
        for (const std::string& f : filesUnder(tree)) {
            struct stat st{};
            ASSERT_EQ(stat((tree + "/" + f).c_str(), &st), 0);
            // 0222 covers the write bits of owner, group and others: 0444 and 0555 pass, 0644
            // leaves 0200. stat follows links, so the executable's own mode counts, not the
            // link's.
            EXPECT_EQ(st.st_mode & 0222, 0u) << f << " is writable";
        }
        const std::string exe = tree + "/" + runSubdir(game) + "/" + game;
        EXPECT_EQ(access(exe.c_str(), X_OK), 0) << exe;
        // Machine code stays out of share/: the tree links to the executable under lib/.
        EXPECT_TRUE(fs::is_symlink(exe)) << exe;
        std::error_code ec;
        EXPECT_TRUE(fs::equivalent(exe, root() + "/lib/games/hexabound/" + game + "/" + game, ec)) << exe;
        EXPECT_EQ(access((root() + "/games/" + game).c_str(), X_OK), 0);
        EXPECT_TRUE(fs::is_regular_file(root() + "/share/applications/hexabound-" + game + ".desktop"));
        EXPECT_TRUE(fs::is_regular_file(root() + "/share/man/man6/" + game + ".6"));
        for (int size : {64, 256}) {
            const std::string icon = root() + "/share/icons/hicolor/" + std::to_string(size) + "x" +
                                     std::to_string(size) + "/apps/hexabound-" + game + ".png";
            EXPECT_TRUE(pngOfSize(icon, size)) << icon;
        }
    }
    // Every installed file is in the manifest, so the uninstall removes it all.
    for (const std::string& f : filesUnder(destdir_)) EXPECT_TRUE(manifest_.count("/" + f)) << f;
}

TEST_F(Installed, DesktopEntriesValidateAndNameTheInstalledCommand) {
    for (const std::string& game : installedGames()) {
        SCOPED_TRACE(game);
        const std::string entry = root() + "/share/applications/hexabound-" + game + ".desktop";
        std::string out;
        // The validator can print hints and still exit with 0, so its output must be empty too.
        EXPECT_EQ(runShell(std::string(DESKTOP_FILE_VALIDATE) + " '" + entry + "'", &out), 0) << out;
        EXPECT_TRUE(out.empty()) << out;
        std::ifstream in(entry);
        std::stringstream text;
        text << in.rdbuf();
        // The newlines on both sides demand the whole line, so a TryExec line or a path with more
        // after it does not count. The path has no destdir_ in it.
        EXPECT_NE(text.str().find("\nExec=" + std::string(kPrefix) + "/games/" + game + "\n"), std::string::npos)
            << text.str();
        EXPECT_NE(text.str().find("\nIcon=hexabound-" + game + "\n"), std::string::npos);
        EXPECT_NE(text.str().find("\nCategories=Game;ArcadeGame;\n"), std::string::npos);
    }
}

TEST_F(Installed, ManualPagesRenderWithoutWarnings) {
    for (const std::string& game : installedGames()) {
        SCOPED_TRACE(game);
        const std::string page = root() + "/share/man/man6/" + game + ".6";
        std::string warnings, text;
        // runShell collects both outputs, so the rendered page goes to /dev/null and only the
        // warnings are left. The fixed width makes the layout independent of the terminal.
        EXPECT_EQ(runShell("MANWIDTH=80 " MAN_COMMAND " --warnings -l '" + page + "' >/dev/null", &warnings), 0);
        EXPECT_TRUE(warnings.empty()) << warnings;
        ASSERT_EQ(runShell("MANWIDTH=80 " MAN_COMMAND " -l '" + page + "'", &text), 0);
        for (const std::string section : {"KEYS", "SCREENS", "EXIT STATUS"})
            EXPECT_NE(text.find("\n" + section + "\n"), std::string::npos)
                << "share/man6/" << game << ".6.in has no section \"" << section << "\" (.SH " << section << ")";
    }
}

TEST_F(Installed, EachGameStartsFromItsCommandAndQuits) {
    const std::string elsewhere = destdir_ + "/elsewhere";
    fs::create_directories(elsewhere);
    for (const std::string& game : installedGames()) {
        SCOPED_TRACE(game);
        checkStartsFromCommandAndQuits(game, root() + "/games/" + game,
                                       root() + "/share/applications/hexabound-" + game + ".desktop", elsewhere,
                                       "installed_" + game);
    }
}

// With no sound server, no ALSA device and no driver chosen, the installed command gives a game
// SDL's dummy driver as the launcher does: eskarn, which ends when it cannot open audio, shows its
// window and says it plays silently; a game without sound says nothing of it.
TEST_F(Installed, GamesStartWithoutAnAudioDevice) {
    std::error_code ec;
    // Without /dev/snd the error code leaves an iterator at its end, and the test goes on. ALSA
    // names its PCM devices like pcmC0D0p; other entries there do not cause a skip.
    for (const auto& dev : fs::directory_iterator("/dev/snd", ec))
        if (dev.path().filename().string().rfind("pcmC", 0) == 0) GTEST_SKIP() << "this machine has a sound card";
    const std::string runtime = destdir_ + "/runtime";
    fs::create_directories(runtime);
    for (const auto& [game, sound] : {std::pair<std::string, bool>{"eskarn", true}, {"alvora", false}}) {
        const std::vector<std::string> games = installedGames();
        if (std::find(games.begin(), games.end(), game) == games.end()) continue;
        SCOPED_TRACE(game);
        GameDrive drive;
        ASSERT_TRUE(findDrive(game, drive));
        Xvfb x;
        ASSERT_TRUE(x.ok());
        LaunchOptions o;
        o.runDir = runtime;
        o.executable = root() + "/games/" + game;
        // App sets SDL_AUDIODRIVER=dummy by default, which would hide the choice the command has
        // to make; PULSE_SERVER could lead to a sound server outside the runtime folder set below.
        o.unsetEnv = {"SDL_AUDIODRIVER", "PULSE_SERVER"};
        o.env["XDG_RUNTIME_DIR"] = runtime;
        App app(&x, o);
        ASSERT_TRUE(app.waitForWindow(Ms(30000))) << app.err();
        ASSERT_TRUE(perform(app, drive.quit));
        EXPECT_EQ(app.waitExit(Ms(20000)), drive.quitStatus) << app.err();
        // Read after the exit, and compared both ways: eskarn has to print the line, alvora must
        // not.
        const bool said = app.err().find("no audio device found: " + game + " plays silently") != std::string::npos;
        EXPECT_EQ(said, sound) << app.err();
    }
}

// The uninstall as the README gives it: every file of the manifest, then each folder the install
// made, where empty; a prefix the install made goes with them, a folder that was there stays,
// also after installing twice.
TEST(Uninstall, LeavesNothingTheInstallMadeAndEveryFolderThatWasThere) {
    char tmpl[] = "/tmp/hexabound-uninstall-XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    const std::string scratch = tmpl;
    for (const char* was : {"/there/games", "/there/share/man"}) fs::create_directories(scratch + was);
    for (const auto& [prefix, installs] : {std::pair<std::string, int>{scratch + "/new", 1}, {scratch + "/there", 2}}) {
        SCOPED_TRACE(prefix);
        // Alive until the end of the round, because the uninstall commands below read the records
        // this install wrote.
        KeptInstallRecords kept;
        std::string out;
        for (int i = 0; i < installs; ++i)
            ASSERT_EQ(
                runShell("'" HEXABOUND_CMAKE "' --install '" HEXABOUND_BUILD_DIR "' --prefix '" + prefix + "'", &out),
                0)
                << out;
        const std::string files = "xargs -d '\\n' rm -f < '" + kManifest + "'";
        // -depth visits the deepest folders first, so a parent emptied on the way can go as well;
        // -empty spares a folder that holds anything else. The files must be gone before this,
        // hence the && below.
        const std::string folders =
            "xargs -d '\\n' -I{} find {} -depth -type d -empty -delete < '" + kMadeDirectories + "'";
        EXPECT_EQ(runShell(files + " && " + folders, &out), 0) << out;
    }
    std::set<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(scratch))
        left.insert(e.path().string().substr(scratch.size()));
    EXPECT_EQ(left, (std::set<std::string>{"/there", "/there/games", "/there/share", "/there/share/man"}));
    fs::remove_all(scratch);
}
