// The Debian package as a person gets it: built by `hexabound package`, checked by lintian and
// appstreamcli, its file list read, unpacked into a scratch root and every game started there.
#include <fnmatch.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "drive.h"
#include "e2e.h"

using namespace e2e;
namespace fs = std::filesystem;

namespace {

// Splits the comma-separated list the build defines; empty fields are dropped, so "a,,b" gives a
// and b.
std::vector<std::string> packagedGames() {
    std::vector<std::string> games;
    std::istringstream in(HEXABOUND_PACKAGE_GAMES);
    for (std::string g; std::getline(in, g, ',');)
        if (!g.empty()) games.push_back(g);
    return games;
}

// Commands end their output with a newline, which would spoil a comparison or a file name. Without
// a newline, find gives npos and the whole string comes back.
std::string firstLine(const std::string& s) { return s.substr(0, s.find('\n')); }

// A file that cannot be opened gives an empty string, not an error, so in the tests it shows up as
// a text that was not found.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Names in dir that start with prefix.
std::set<std::string> entriesStartingWith(const std::string& dir, const std::string& prefix) {
    std::set<std::string> names;
    std::error_code ec;
    // With ec, a directory that cannot be opened gives an empty set instead of an exception. Only
    // dir itself is listed, not what lies below it.
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        // rfind at position 0 is a starts-with test; an empty prefix therefore takes in the whole
        // listing.
        if (name.rfind(prefix, 0) == 0) names.insert(name);
    }
    return names;
}

// What dpkg-buildpackage writes beside the sources it builds: hexabound_<version>_<arch>.deb,
// .buildinfo and .changes, and the debug symbols' hexabound-dbgsym_<version>_<arch>.deb.
std::set<std::string> buildOutputsIn(const std::string& dir) {
    // The underscore ends the package name, so hexabound-dbgsym_ files do not match here and need
    // the second listing.
    std::set<std::string> names = entriesStartingWith(dir, "hexabound_");
    names.merge(entriesStartingWith(dir, "hexabound-dbgsym_"));
    return names;
}

// AppStream 1.0 warns of a component without a homepage; the project has no web address to
// give, so that warning is accepted and no other (AppStream 0.16 does not ask for one).
const std::set<std::string> kAcceptedAppStreamIssues = {"url-homepage-missing"};

// The tags of the errors and warnings in an appstreamcli report ("W: org.hexabound.alvora:~: url-homepage-missing").
std::set<std::string> appStreamProblems(const std::string& report) {
    // In the example above, the first \S+ takes "org.hexabound.alvora:~:" and the group takes
    // "url-homepage-missing". Lines of other severities, such as "I:", do not match.
    static const std::regex line(R"(^\s*[EW]: \S+ (\S+).*)");
    std::set<std::string> tags;
    std::istringstream in(report);
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (std::regex_match(l, m, line)) tags.insert(m[1]);
    }
    return tags;
}

// Passed, or failed by the accepted issues alone.
::testing::AssertionResult validatesButForTheAcceptedIssues(int status, const std::string& report) {
    std::set<std::string> others = appStreamProblems(report);
    // Noted before the accepted tags are erased: a failing status with no tag in the report at all
    // (a crash, a missing tool) must not pass as an accepted issue.
    const bool explained = !others.empty();
    for (const std::string& tag : kAcceptedAppStreamIssues) others.erase(tag);
    // Status 1 with url-homepage-missing alone passes; status 1 with an empty report fails, and so
    // does status 0 with some other warning.
    if (others.empty() && (status == 0 || explained)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "appstreamcli ended with status " << status << ":\n" << report;
}

// One member of the package as dpkg-deb lists it. type repeats the first character of mode, and
// target stays empty for whatever is not a link.
struct Entry {
    char type = '-';     // '-' file, 'd' directory, 'l' symbolic link
    std::string mode;    // e.g. "-rwxr-xr-x"
    std::string target;  // of a link
};

// The .deb's members by path ("/usr/games/alvora"), from dpkg-deb --contents.
std::map<std::string, Entry> parseContents(const std::string& listing) {
    // The columns are mode, owner/group, size, date, time and path. The path is listed as
    // "./usr/...", and the group starts after the dot, so keys are absolute paths.
    static const std::regex line(R"(^(\S+)\s+\S+\s+\d+\s+\S+\s+\S+\s+\.(/.*)$)");
    std::map<std::string, Entry> members;
    std::istringstream in(listing);
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (!std::regex_match(l, m, line)) continue;
        Entry e;
        e.mode = m[1];
        e.type = e.mode[0];
        std::string path = m[2];
        if (e.type == 'l') {
            const size_t arrow = path.find(" -> ");
            if (arrow != std::string::npos) {
                // Four is the length of " -> ". The target has to be taken before the next line
                // cuts it off the path.
                e.target = path.substr(arrow + 4);
                path.resize(arrow);
            }
        }
        // Directories are listed with a trailing slash: "/usr/" becomes "/usr", while the root "/"
        // keeps its only character.
        if (path.size() > 1 && path.back() == '/') path.pop_back();
        members[path] = e;
    }
    return members;
}

// The Files: paragraphs of a machine-readable copyright file: their patterns and licence.
std::vector<std::pair<std::string, std::string>> filesParagraphs(const std::string& copyright) {
    std::vector<std::pair<std::string, std::string>> paragraphs;
    // A paragraph is stored when a blank line ends it; the added newlines make sure the last one
    // is ended too.
    std::istringstream in(copyright + "\n\n");
    std::string files, license;
    for (std::string l; std::getline(in, l);) {
        if (l.empty()) {
            // Paragraphs without a Files: line, such as the header or a licence text standing
            // alone, are dropped. Both strings are cleared so that nothing carries over into the
            // next paragraph.
            if (!files.empty()) paragraphs.emplace_back(files, license);
            files.clear();
            license.clear();
        } else if (l.rfind("Files: ", 0) == 0) {
            // Only patterns on the same line as "Files: " are kept; continuation lines match
            // neither prefix and are passed over.
            files = l.substr(7);
        } else if (l.rfind("License: ", 0) == 0) {
            license = l.substr(9);
        }
    }
    return paragraphs;
}

// Building the package is slow, so it is done once for the suite and its results are kept in
// static members that the tests share. The tests should only read them, since a change to members_
// would be seen by the tests that run later.
class Package : public ::testing::Test {
protected:
    // GoogleTest runs this once, before the suite's first test. Failures are not asserted here but
    // recorded in built_ and unpacked_, which SetUp checks before each test.
    static void SetUpTestSuite() {
        // mkdtemp writes the final name over the X's, so this must be a writable array. If it
        // fails, scratch_ stays empty and built_ false, and the tests fail in SetUp.
        char tmpl[] = "/tmp/hexabound-package-XXXXXX";
        if (!mkdtemp(tmpl)) return;
        scratch_ = tmpl;
        const std::string source = HEXABOUND_SOURCE_DIR, parent = fs::path(source).parent_path().string();
        // Both listings must be taken before the build: the first test compares them with the
        // state afterwards, so files left there by earlier builds do not count against this one.
        sourceDebianBefore_ = entriesStartingWith(source + "/debian", "");
        parentBefore_ = buildOutputsIn(parent);
        // The variables are set for this one command only. Paths stand in single quotes, which
        // keeps spaces in them whole but would break on a path that itself holds a single quote.
        built_ = runShell("HEXABOUND_BUILD_DIR='" + scratch_ + "/build' HEXABOUND_ASSETS_FROM='" + playRoot() + "' '" +
                              source + "/hexabound' package",
                          &log_) == 0;
        runShell("dpkg --print-architecture", &arch_);
        // The newline must go before the name is used in deb_: "amd64\n" becomes "amd64", giving
        // hexabound_<version>_amd64.deb.
        arch_ = firstLine(arch_);
        deb_ = scratch_ + "/build/package/hexabound_" HEXABOUND_VERSION "_" + arch_ + ".deb";
        std::string listing;
        // The && chain stops at the first failure: a failed build is neither listed nor unpacked,
        // and members_ is then filled from an empty listing.
        unpacked_ = built_ && runShell("'" DPKG_DEB "' --contents '" + deb_ + "'", &listing) == 0 &&
                    runShell("'" DPKG_DEB "' -x '" + deb_ + "' '" + root() + "'") == 0;
        members_ = parseContents(listing);
        if (unpacked_) provideLinkedSystemFiles();
    }
    // The files of the packages it depends on that its links point to, as this machine has them
    // (packages.list installs them): the unpacked root then reads them as an installed package does.
    static void provideLinkedSystemFiles() {
        for (const auto& [path, entry] : members_) {
            if (entry.type != 'l') continue;
            // A relative target counts from the link's own directory: "../../../fonts/f.ttf" in
            // /usr/share/games/hexabound/alvora gives /usr/share/fonts/f.ttf. An absolute target
            // replaces the directory, as path's / operator does.
            const std::string target = (fs::path(path).parent_path() / entry.target).lexically_normal().string();
            std::error_code ec;
            // Targets inside the package are already unpacked. One that this machine lacks is left
            // dangling, so that a test which reads it fails.
            if (members_.count(target) || !fs::exists(target, ec)) continue;
            fs::create_directories(fs::path(root() + target).parent_path(), ec);
            // The scratch root gets a link at the same path, pointing to the machine's real file.
            // Several links may share one target; creating it again then fails, and ec lets that
            // pass.
            fs::create_symlink(target, root() + target, ec);
        }
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        // remove_all deletes symbolic links without following them, so the system files linked
        // into the root stay where they are.
        if (!scratch_.empty()) fs::remove_all(scratch_, ec);
    }
    // A fatal failure in SetUp keeps the test body from running, so each test may take the package
    // as built and unpacked. The build's log is the message when the build failed.
    void SetUp() override {
        ASSERT_TRUE(built_) << log_;
        ASSERT_TRUE(unpacked_) << deb_;
    }
    static std::string root() { return scratch_ + "/root"; }

    // Set in SetUpTestSuite and not changed by the fixture afterwards. log_ is the build's output
    // and deb_ the full path of the package.
    static std::string scratch_, log_, arch_, deb_;
    static std::set<std::string> sourceDebianBefore_, parentBefore_;
    static std::map<std::string, Entry> members_;
    static bool built_, unpacked_;
};
std::string Package::scratch_, Package::log_, Package::arch_, Package::deb_;
std::set<std::string> Package::sourceDebianBefore_, Package::parentBefore_;
std::map<std::string, Entry> Package::members_;
bool Package::built_ = false, Package::unpacked_ = false;

}  // namespace

TEST_F(Package, IsLeftInTheBuildDirectoryWithTheSourcesAndTheirParentUntouched) {
    EXPECT_NE(log_.find(deb_), std::string::npos) << "the launcher says where the package is:\n" << log_;
    // An empty prefix lists the whole output directory, and each name that does not start with
    // "hexabound" is reported on its own.
    for (const std::string& name : entriesStartingWith(scratch_ + "/build/package", ""))
        EXPECT_EQ(name.rfind("hexabound", 0), 0u) << name << " is left beside the package";
    const std::string source = HEXABOUND_SOURCE_DIR;
    // Names are compared, not contents: this finds files that the build added to debian/ or
    // removed from it.
    EXPECT_EQ(entriesStartingWith(source + "/debian", ""), sourceDebianBefore_);
    // debhelper's CMake builds use a directory named obj-<architecture triplet> in the source tree
    // unless told otherwise.
    EXPECT_TRUE(entriesStartingWith(source, "obj-").empty());
    EXPECT_EQ(buildOutputsIn(fs::path(source).parent_path().string()), parentBefore_);
}

TEST_F(Package, LintianReportsNoErrorOrWarning) {
    std::string out;
    // lintian's own scratch files go to the test's directory, which is removed with it.
    fs::create_directories(scratch_ + "/tmp");
    // With --fail-on, the status also fails for the one warning that may be excused below, so it
    // cannot be judged without reading the lines.
    const int status =
        runShell("TMPDIR='" + scratch_ +
                     "/tmp' '" LINTIAN "' --fail-on error,warning --display-info --tag-display-limit 0 '" + deb_ + "'",
                 &out);
    // lintian only says that appstreamcli failed: that is excused where appstreamcli's own report
    // fails by the accepted issues alone.
    std::string report;
    const int appStreamStatus = runShell("'" APPSTREAMCLI "' validate-tree --no-net '" + root() + "'", &report);
    // Both halves are needed: if appstreamcli passes here, lintian's complaint about it has no
    // accepted cause and counts as a failure.
    const bool excused = appStreamStatus != 0 && validatesButForTheAcceptedIssues(appStreamStatus, report);
    int unexcused = 0;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) {
        if (!(l.rfind("E: ", 0) == 0 || l.rfind("W: ", 0) == 0)) continue;
        if (excused && l.rfind("W: hexabound: appstream-metadata-validation-failed ", 0) == 0) continue;
        // ADD_FAILURE does not end the test, so one run shows the whole list of problems.
        ADD_FAILURE() << l;
        ++unexcused;
    }
    // A failing status is accepted only when the excused warning can explain it. If lintian itself
    // broke down and printed no E: or W: line, unexcused is 0, but without the excuse this still
    // fails.
    EXPECT_TRUE(status == 0 || (unexcused == 0 && excused)) << out;
    // Nor, among its notes, any of a font the package would carry itself.
    EXPECT_EQ(out.find(": font-"), std::string::npos) << out;
}

TEST_F(Package, TheGamesAndTheirDataAreUnderTheMitLicence) {
    const std::string copyright = readFile(root() + "/usr/share/doc/hexabound/copyright");
    const auto paragraphs = filesParagraphs(copyright);
    ASSERT_FALSE(paragraphs.empty()) << copyright;
    // In this format the last matching paragraph applies, so the general "*" has to come first or
    // it would override the more specific ones.
    EXPECT_EQ(paragraphs.front(), std::make_pair(std::string("*"), std::string("MIT")));
    // The line after the heading is part of the match, so a mere mention of the licence without
    // its text does not pass.
    EXPECT_NE(copyright.find("\nLicense: MIT\n Permission is hereby granted"), std::string::npos) << copyright;
    for (const std::string& game : packagedGames()) {
        SCOPED_TRACE(game);
        const std::string metainfo = readFile(root() + "/usr/share/metainfo/org.hexabound." + game + ".metainfo.xml");
        EXPECT_NE(metainfo.find("<project_license>MIT</project_license>"), std::string::npos);
        EXPECT_NE(metainfo.find("<metadata_license>CC0-1.0</metadata_license>"), std::string::npos);
    }
}

// The play trees' fonts are the font packages' own files, which the package depends on; alvora,
// whose menu is all text, draws it from them.
TEST_F(Package, FontsAreLinksToTheFontPackagesFilesThatAlvoraDrawsItsTextsWith) {
    std::string depends;
    ASSERT_EQ(runShell("'" DPKG_DEB "' --field '" + deb_ + "' Depends", &depends), 0);
    int fonts = 0;
    for (const auto& [path, entry] : members_) {
        const std::string ext = fs::path(path).extension().string();
        if (entry.type == 'd' || (ext != ".ttf" && ext != ".otf")) continue;
        ++fonts;
        SCOPED_TRACE(path);
        ASSERT_EQ(entry.type, 'l') << "a copy of a font in the package";
        EXPECT_EQ(entry.target.rfind("../", 0), 0u) << "a relative link: " << entry.target;
        const std::string target = (fs::path(path).parent_path() / entry.target).lexically_normal().string();
        EXPECT_EQ(target.rfind("/usr/share/fonts/", 0), 0u) << target;
        std::string owner;
        ASSERT_EQ(runShell("dpkg-query -S '" + target + "'", &owner), 0) << owner;
        // dpkg-query -S prints "package: path", or "package:arch: path" for some packages; the
        // first colon ends the name in both.
        owner = owner.substr(0, owner.find(':'));
        // The separators on both sides make this a match of whole names: "fonts-a" is not found in
        // "fonts-ab, libc6". A dependency with a version in parentheses would not match either, as
        // the comma must follow the name directly.
        EXPECT_NE((", " + firstLine(depends) + ",").find(", " + owner + ","), std::string::npos)
            << owner << " in " << depends;
    }
    // Without this, a package that holds no fonts would pass, because the loop would have checked
    // nothing.
    ASSERT_GT(fonts, 0) << "the package holds the fonts alvora reads";

    // The game runs in a new directory outside the unpacked tree, so it cannot find its fonts
    // merely by being started beside them.
    const std::string elsewhere = scratch_ + "/alvora-texts";
    fs::create_directories(elsewhere);
    Xvfb x;
    ASSERT_TRUE(x.ok());
    LaunchOptions o;
    o.runDir = elsewhere;
    o.executable = root() + "/usr/games/alvora";
    App app(&x, o);
    ASSERT_TRUE(app.waitForWindow(Ms(30000))) << app.err();
    const Rgb yellow{255, 255, 0};  // the menu's title
    Grab menu = app.waitForGrab([&](const Grab& g) { return g.shareNear(yellow, 40) > 0.002; }, Ms(20000));
    saveShot(menu, "package_alvora_texts");
    // The same threshold as in the wait, checked again on the picture that came back, so that a
    // wait that ran out becomes a failure.
    EXPECT_GT(menu.shareNear(yellow, 40), 0.002) << "alvora's menu has no text: " << app.err();
    EXPECT_EQ(app.err(), "");
    app.kill();
}

TEST_F(Package, OneVersionInThePackageTheLauncherTheManualPagesAndTheAppStreamData) {
    std::string version, launcher;
    ASSERT_EQ(runShell("'" DPKG_DEB "' --field '" + deb_ + "' Version", &version), 0);
    EXPECT_EQ(firstLine(version), HEXABOUND_VERSION);
    ASSERT_EQ(runShell("'" HEXABOUND_SOURCE_DIR "/hexabound' --version", &launcher), 0);
    EXPECT_EQ(firstLine(launcher), "hexabound " HEXABOUND_VERSION);
    for (const std::string& game : packagedGames()) {
        SCOPED_TRACE(game);
        std::string page;
        ASSERT_EQ(runShell("zcat '" + root() + "/usr/share/man/man6/" + game + ".6.gz'", &page), 0);
        // The manual page is stored compressed, hence zcat above. The version must stand in its
        // first line, inside the quotes, so a longer version that begins the same way does not
        // match.
        EXPECT_NE(firstLine(page).find("\"Hexabound " HEXABOUND_VERSION "\""), std::string::npos) << firstLine(page);
        const std::string metainfo = readFile(root() + "/usr/share/metainfo/org.hexabound." + game + ".metainfo.xml");
        // The closing quote ends the version, but the tag is left open because other attributes
        // may follow.
        EXPECT_NE(metainfo.find("<release version=\"" HEXABOUND_VERSION "\""), std::string::npos);
    }
}

// The names are searched as plain substrings, since the tools may add a version in parentheses
// after each.
TEST_F(Package, DependsOnTheLibrariesTheToolsFoundInTheGames) {
    std::string depends;
    ASSERT_EQ(runShell("'" DPKG_DEB "' --field '" + deb_ + "' Depends", &depends), 0);
    // No dependency is written by hand: these come from the games' linked libraries.
    for (const char* library : {"libc6", "libsdl1.2debian", "libsdl2-2.0-0"})
        EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;
}

TEST_F(Package, HoldsEveryGamesCommandTreeEntryIconsManualPageAndAppStreamData) {
    ASSERT_FALSE(members_.empty());
    for (const std::string& game : packagedGames()) {
        SCOPED_TRACE(game);
        const std::string exe = "/usr/lib/games/hexabound/" + game + "/" + game;
        for (const std::string& f : {"/usr/games/" + game, exe}) {
            // The check must come before members_[f]: operator[] would add an empty entry for a
            // missing path to the map that the other tests share.
            ASSERT_TRUE(members_.count(f)) << f;
            // The leading "-" matters too: both the command and the executable have to be regular
            // files, not links.
            EXPECT_EQ(members_[f].mode, "-rwxr-xr-x") << f;
        }
        for (const std::string& f :
             {"/usr/share/applications/hexabound-" + game + ".desktop", "/usr/share/man/man6/" + game + ".6.gz",
              "/usr/share/icons/hicolor/64x64/apps/hexabound-" + game + ".png",
              "/usr/share/icons/hicolor/256x256/apps/hexabound-" + game + ".png",
              "/usr/share/metainfo/org.hexabound." + game + ".metainfo.xml"}) {
            ASSERT_TRUE(members_.count(f)) << f;
            EXPECT_EQ(members_[f].mode, "-rw-r--r--") << f;
        }
        // The play tree as this build stages it, its executable a link to the one under lib/.
        const std::string tree = "/usr/share/games/hexabound/" + game + "/";
        std::set<std::string> staged = filesUnder(playRoot() + "/" + game), packaged;
        // The stamp lies in the staged tree but does not belong in the package, so it is taken out
        // before the two sets are compared.
        staged.erase(".assets-stamp");
        // Directories are left out and the tree's prefix is cut off, which leaves paths relative
        // to the game's tree. The comparison then finds missing files as well as surplus ones.
        for (const auto& [path, entry] : members_)
            if (path.rfind(tree, 0) == 0 && entry.type != 'd') packaged.insert(path.substr(tree.size()));
        EXPECT_EQ(packaged, staged);
        const std::string link = tree + runSubdir(game) + "/" + game;
        // Keys of members_ hold no "." or ".." steps, so the joined path is normalised before it
        // is looked up.
        ASSERT_TRUE(members_.count(fs::path(link).lexically_normal().string())) << link;
        std::error_code ec;
        // equivalent follows the link and asks whether both paths are the same file. An absolute
        // link would lead out of the scratch root and fail, and a missing file gives false through
        // ec.
        EXPECT_TRUE(fs::equivalent(root() + link, root() + exe, ec)) << link;
    }
    for (const char* f : {"/usr/share/doc/hexabound/copyright", "/usr/share/doc/hexabound/changelog.gz"})
        EXPECT_TRUE(members_.count(f)) << f;
    // The directories "/" and "/usr" are members themselves. The slash in "/usr/" keeps a name
    // such as "/usrlocal" from passing.
    for (const auto& [path, entry] : members_)
        EXPECT_TRUE(path == "/" || path == "/usr" || path.rfind("/usr/", 0) == 0) << path << " is outside /usr";
}

TEST_F(Package, AppStreamDataValidatesAndLaunchesThePackagedMenuEntries) {
    std::string out;
    // The report is taken by reference, so it is read only after runShell has filled out, in
    // whatever order the two arguments are evaluated.
    EXPECT_TRUE(validatesButForTheAcceptedIssues(
        runShell("'" APPSTREAMCLI "' validate-tree --no-net '" + root() + "'", &out), out));
    for (const std::string& game : packagedGames()) {
        SCOPED_TRACE(game);
        const std::string metainfo = root() + "/usr/share/metainfo/org.hexabound." + game + ".metainfo.xml";
        EXPECT_TRUE(validatesButForTheAcceptedIssues(
            runShell("'" APPSTREAMCLI "' validate --no-net '" + metainfo + "'", &out), out));
        // The match results point into this string, so it must be a named variable that outlives
        // them.
        const std::string text = readFile(metainfo);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex("<launchable type=\"desktop-id\">([^<]*)</launchable>")));
        // The launchable id is a file name that includes ".desktop", while the binary below is a
        // bare command name; each is looked up in its own directory.
        EXPECT_TRUE(members_.count("/usr/share/applications/" + m[1].str())) << m[1];
        ASSERT_TRUE(std::regex_search(text, m, std::regex("<binary>([^<]*)</binary>")));
        EXPECT_TRUE(members_.count("/usr/games/" + m[1].str())) << m[1];
        EXPECT_NE(text.find("<content_rating type=\"oars-1.1\""), std::string::npos);
    }
}

TEST_F(Package, EveryFontFileHasItsOwnCopyrightParagraph) {
    // The copied fonts keep their own licence, not the games' one of "Files: *".
    const std::string copyright = readFile(root() + "/usr/share/doc/hexabound/copyright");
    const std::vector<std::pair<std::string, std::string>> paragraphs = filesParagraphs(copyright);
    ASSERT_FALSE(paragraphs.empty()) << copyright;
    int fonts = 0;
    for (const auto& [path, entry] : members_) {
        const std::string ext = fs::path(path).extension().string();
        if (entry.type == 'd' || (ext != ".ttf" && ext != ".otf")) continue;
        ++fonts;
        std::string matched;
        for (const auto& [patterns, lic] : paragraphs) {
            std::istringstream ps(patterns);
            // Patterns are separated by spaces, and a later match replaces an earlier one, which
            // is the format's own rule. They have no leading slash, hence substr(1); with flags 0,
            // "*" also matches across slashes.
            for (std::string p; ps >> p;)
                if (fnmatch(p.c_str(), path.substr(1).c_str(), 0) == 0) matched = lic;
        }
        // "Files: *" matches each font, so one without its own paragraph ends up with the games'
        // licence. Licences are compared, not paragraphs: a font paragraph naming that same
        // licence would fail as well.
        EXPECT_NE(matched, paragraphs.front().second) << path << " is in no Files: paragraph but the games' own";
    }
    EXPECT_GT(fonts, 0) << "the package holds the fonts alvora reads";
}

TEST_F(Package, EachGameStartsFromTheUnpackedCommandAndQuits) {
    // The games are started from a directory outside the unpacked root, so a command that depends
    // on its working directory is found out.
    const std::string elsewhere = scratch_ + "/elsewhere";
    fs::create_directories(elsewhere);
    for (const std::string& game : packagedGames()) {
        SCOPED_TRACE(game);
        // The command and the menu entry both come from the unpacked root, not from a copy
        // installed on this machine.
        checkStartsFromCommandAndQuits(game, root() + "/usr/games/" + game,
                                       root() + "/usr/share/applications/hexabound-" + game + ".desktop", elsewhere,
                                       "package_" + game);
    }
}
