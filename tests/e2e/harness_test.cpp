/*
 * Runs the end-to-end harness against a small fixture program and throw-away directories. The
 * window tests start an X server, start the fixture on it, wait for its window, then send input
 * and poll the pixels until they answer. The tree tests set HEXABOUND_PLAY_ROOT before they build
 * a TempTree, since the copy is taken in its constructor, and unset it afterwards because the
 * environment belongs to the whole process. The remaining tests hand PNG bytes and error text
 * straight to the helpers and start no program.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "stb_image.h"

#include "e2e.h"

using namespace e2e;

namespace {

LaunchOptions fixture() {
    LaunchOptions o;
    o.executable = FIXTURE_EXE;
    return o;
}

const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

}  // namespace

TEST(Harness, DrivesAWindowAndReadsItsPixels) {
    Xvfb x;
    ASSERT_TRUE(x.ok());
    // Declared after the server, so it is destroyed first: the program is ended while its display
    // still exists.
    App app(&x, fixture());
    ASSERT_TRUE(app.waitForWindow()) << app.err();
    EXPECT_EQ(app.title(), "e2e fixture");
    EXPECT_EQ(app.width(), 320);
    EXPECT_EQ(app.height(), 240);

    // On a timeout waitForGrab still returns its last grab, so each colour is checked again on the
    // grab it gives back.
    Grab red = app.waitForGrab([](const Grab& g) { return g.mean().near(kRed); });
    EXPECT_TRUE(red.at(10, 10).near(kRed)) << toString(red.at(10, 10));
    // A mean near red could hide a small patch of another colour; the share asks that more than 99
    // % of the pixels be red themselves.
    EXPECT_GT(red.shareNear(kRed), 0.99);

    app.tap("space");
    Grab green = app.waitForGrab([](const Grab& g) { return g.mean().near(kGreen); });
    EXPECT_TRUE(green.mean(0, 0, 50, 50).near(kGreen)) << toString(green.mean());
    EXPECT_TRUE(green.differs(red));

    app.click(160, 120);
    Grab blue = app.waitForGrab([](const Grab& g) { return g.mean().near(kBlue); });
    EXPECT_TRUE(blue.mean().near(kBlue)) << toString(blue.mean());
    EXPECT_LE(blue.distinctColours(), 2);

    app.tap("Escape");
    EXPECT_EQ(app.waitExit(), 0);
    EXPECT_NE(app.out().find("fixture ready"), std::string::npos);
    EXPECT_NE(app.err().find("bye"), std::string::npos);
}

TEST(Harness, KillsAProgramThatDoesNotEnd) {
    Xvfb x;
    App app(&x, fixture());
    ASSERT_TRUE(app.waitForWindow());
    // No key is sent, so the fixture keeps running: after 300 ms waitExit kills it and returns -1,
    // and running() must then see it gone.
    EXPECT_EQ(app.waitExit(Ms(300)), -1);
    EXPECT_FALSE(app.running());
}

TEST(Harness, WithoutADisplayTheStartFails) {
    LaunchOptions o = fixture();
    o.useDisplay = false;
    // Naming the driver keeps SDL from falling back to another one that needs no X server, with
    // which the start could succeed.
    o.env["SDL_VIDEODRIVER"] = "x11";
    App app(nullptr, o);
    EXPECT_EQ(app.waitExit(), 1);
    EXPECT_NE(app.err().find("fixture:"), std::string::npos);
}

TEST(Harness, TempTreeEditsACopy) {
    // A small stand-in play tree, so the test copies almost nothing.
    char tmpl[] = "/tmp/e2e-playroot-XXXXXX";
    std::string fakeRoot = mkdtemp(tmpl);
    ASSERT_EQ(mkdir((fakeRoot + "/demo").c_str(), 0755), 0);
    std::FILE* seed = std::fopen((fakeRoot + "/demo/probe.txt").c_str(), "wb");
    ASSERT_NE(seed, nullptr);
    std::fputs("abcdefghijklmnop", seed);
    std::fclose(seed);
    setenv("HEXABOUND_PLAY_ROOT", fakeRoot.c_str(), 1);

    std::string root;
    {
        TempTree tree("demo");
        root = tree.root();
        ASSERT_FALSE(root.empty());
        tree.corrupt("probe.txt");
        std::FILE* f = std::fopen((root + "/probe.txt").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        // Twice the file's 16 bytes, so a copy that grew would show in the count.
        char buf[32] = {};
        size_t n = std::fread(buf, 1, sizeof buf, f);
        std::fclose(f);
        EXPECT_EQ(n, 16u);
        EXPECT_EQ(std::string(buf, 8), "abcdefgh");
        EXPECT_NE(std::string(buf + 8, 8), "ijklmnop");
        tree.remove("probe.txt");
        EXPECT_EQ(access((root + "/probe.txt").c_str(), F_OK), -1);
        EXPECT_EQ(access((fakeRoot + "/demo/probe.txt").c_str(), F_OK), 0) << "the original is untouched";
    }
    EXPECT_EQ(access(root.c_str(), F_OK), -1) << "removed with the object";
    unsetenv("HEXABOUND_PLAY_ROOT");
    std::remove((fakeRoot + "/demo/probe.txt").c_str());
    rmdir((fakeRoot + "/demo").c_str());
    rmdir(fakeRoot.c_str());
}

TEST(Harness, DamagesAFileOfTheTreeEachWay) {
    char tmpl[] = "/tmp/e2e-playroot-XXXXXX";
    const std::string fakeRoot = mkdtemp(tmpl);
    std::filesystem::create_directory(fakeRoot + "/demo");
    setenv("HEXABOUND_PLAY_ROOT", fakeRoot.c_str(), 1);
    {
        TempTree tree("demo");
        // Every kind starts from the same 16 bytes, and the returned status comes from the file
        // system without opening the file, so a pipe cannot block it.
        const auto damaged = [&](Damage kind) {
            tree.remove("probe.txt");  // writing into the pipe of the case before would wait for a reader
            tree.replace("probe.txt", "abcdefghijklmnop");
            EXPECT_TRUE(tree.damage("probe.txt", kind)) << damageName(kind);
            return std::filesystem::status(tree.root() + "/probe.txt");
        };
        EXPECT_EQ(damaged(Damage::Pipe).type(), std::filesystem::file_type::fifo);
        EXPECT_EQ(damaged(Damage::Directory).type(), std::filesystem::file_type::directory);
        damaged(Damage::Empty);
        EXPECT_EQ(std::filesystem::file_size(tree.root() + "/probe.txt"), 0u);
        damaged(Damage::Half);
        EXPECT_EQ(std::filesystem::file_size(tree.root() + "/probe.txt"), 8u);
        damaged(Damage::HugePicture);
        EXPECT_LT(std::filesystem::file_size(tree.root() + "/probe.txt"), 2u << 20);
        tree.replace("probe.txt", "abcdefghijklmnop");
        // damage() reports whether it took effect: true for an ordinary user, false for root.
        EXPECT_EQ(tree.damage("probe.txt", Damage::Unreadable), geteuid() != 0) << "root reads it all the same";
    }
    unsetenv("HEXABOUND_PLAY_ROOT");
    std::filesystem::remove_all(fakeRoot);
}

TEST(Harness, ABlackPngDecodesToItsSizeInBlack) {
    const std::string small = blackPng(300, 200);
    int w = 0, h = 0, channels = 0;
    // The last argument asks for three channels whatever the file holds, so the loop below covers
    // 300 x 200 x 3 = 180000 bytes.
    unsigned char* px = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(small.data()),
                                              static_cast<int>(small.size()), &w, &h, &channels, 3);
    ASSERT_NE(px, nullptr) << stbi_failure_reason();
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);
    bool black = true;
    for (int i = 0; i < w * h * 3; ++i) black = black && px[i] == 0;
    EXPECT_TRUE(black);
    stbi_image_free(px);

    const std::string huge = blackPng(8192, 8192);
    EXPECT_LT(huge.size(), 2u << 20) << "small enough for every game's size bound";
    // Only the header is read here; a full decode would take 8192 x 8192 x 3 bytes, 192 MiB.
    ASSERT_TRUE(stbi_info_from_memory(reinterpret_cast<const unsigned char*>(huge.data()),
                                      static_cast<int>(huge.size()), &w, &h, &channels));
    EXPECT_EQ(w, 8192);
    EXPECT_EQ(h, 8192);
}

TEST(Harness, FindsSanitizerReportsInStandardError) {
    const struct {
        const char* err;
        const char* report;  // expected start of the report, "" for none
    } cases[] = {
        {"", ""},
        {"Error: file could not be opened\nruntime\n", ""},
        {"menu\n==42==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x1\n#0 f\n",
         "==42==ERROR: AddressSanitizer: heap-buffer-overflow"},
        {"a\nsrc/Runner.cpp:12:7: runtime error: signed integer overflow\n", "src/Runner.cpp:12:7: runtime error:"},
        {"==7==ERROR: LeakSanitizer: detected memory leaks\n", "==7==ERROR: LeakSanitizer"},
    };
    for (const auto& c : cases) {
        std::string report = sanitizerReport(c.err);
        // An expected "" makes this prefix comparison pass for anything, so the next line is what
        // catches a report found in ordinary text.
        EXPECT_EQ(report.substr(0, std::string(c.report).size()), c.report) << c.err;
        EXPECT_EQ(report.empty(), std::string(c.report).empty()) << c.err;
    }
}
