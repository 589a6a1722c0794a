// hexabound_frames as a developer uses it: the same build shot twice changes no pixel of any
// shot, and compare finds a change, a missing shot and a shot of another size.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e.h"
#include "stb_image.h"
#include "stb_image_write.h"

namespace fs = std::filesystem;

namespace {

// A directory for one test, removed with it.
struct Scratch {
    // Empty when mkdtemp failed; the destructor then removes nothing.
    std::string dir;
    Scratch() {
        char name[] = "/tmp/hexabound-frames-XXXXXX";
        if (mkdtemp(name)) dir = name;
    }
    ~Scratch() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
};

// The arguments are joined into one command line without quoting, so the paths in them must hold
// no blanks.
int frames(const std::string& args, std::string* output) {
    return e2e::runShell(std::string(FRAMES_EXE) + " " + args, output);
}

// Bytes run 0, 7, 14 up to 245, then 252 % 251 = 1. The pattern depends on the index alone, so two
// pictures of one size are equal, and 16 x 9 starts with the very bytes of 16 x 8.
std::vector<unsigned char> picture(int w, int h) {
    std::vector<unsigned char> rgb(size_t(w) * h * 3);
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned char>(i * 7 % 251);
    return rgb;
}

// It returns void because ASSERT_NE needs that; a failed assertion leaves this helper, not the
// test that called it.
void writePng(const std::string& path, int w, int h, const std::vector<unsigned char>& rgb) {
    fs::create_directories(fs::path(path).parent_path());
    ASSERT_NE(stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3), 0) << path;
}

// An unreadable file gives an empty vector, which the caller must check for.
std::vector<unsigned char> readPng(const std::string& path, int& w, int& h) {
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 3);
    if (!data) return {};
    std::vector<unsigned char> rgb(data, data + size_t(w) * h * 3);
    stbi_image_free(data);
    return rgb;
}

struct CompareCase {
    const char* what;
    int width, height;  // of b/second.png
    // At most 4 for a 16 x 8 picture of 128 pixels: the alterations lie 37 pixels apart, so the
    // fourth is at pixel 111 and a fifth would be at 148, past the end.
    int alteredPixels;  // in b/second.png
    bool removeSecond;  // from b/
    int status;
    const char* line;  // expected in the output
};

TEST(FramesCompare, FindsEveryChangedPixelAndEveryMissingShot) {
    const CompareCase cases[] = {
        {"the same shots", 16, 8, 0, false, 0, "frames: all 2 shots are the same"},
        {"one pixel altered", 16, 8, 1, false, 1, "second.png: 1 changed pixels"},
        {"three pixels altered", 16, 8, 3, false, 1, "second.png: 3 changed pixels"},
        {"a shot missing", 16, 8, 0, true, 1, "second.png: missing or unreadable in"},
        {"a shot of another size", 16, 9, 0, false, 1, "second.png: 16 x 8 pixels against 16 x 9"},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(c.what);
        // New for each case, so that no second.png of an earlier case stands in for one left out
        // here.
        Scratch s;
        const std::string a = s.dir + "/a", b = s.dir + "/b";
        writePng(a + "/first.png", 16, 8, picture(16, 8));
        writePng(b + "/first.png", 16, 8, picture(16, 8));
        writePng(a + "/second.png", 16, 8, picture(16, 8));
        std::vector<unsigned char> second = picture(c.width, c.height);
        // One channel of each altered pixel, moved by the least step.
        for (int i = 0; i < c.alteredPixels; ++i) second[size_t(i) * 37 * 3 + 2] ^= 1;
        if (!c.removeSecond) writePng(b + "/second.png", c.width, c.height, second);
        std::string out;
        EXPECT_EQ(frames("compare " + a + " " + b, &out), c.status) << out;
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
        // The untouched pair must be reported in each case, so a difference in one shot does not
        // end the comparison.
        EXPECT_NE(out.find("first.png: 0 changed pixels"), std::string::npos) << out;
    }
}

class FramesOfGame : public ::testing::TestWithParam<std::string> {};

TEST_P(FramesOfGame, ShootingTwiceChangesNoPixel) {
    const std::string game = GetParam();
    Scratch s;
    const std::string a = s.dir + "/a", b = s.dir + "/b";
    std::string out;
    // Both runs must succeed before their shots are compared, so a failure stops the test here
    // with the program's output.
    ASSERT_EQ(frames("shoot " + game + " " + a, &out), 0) << out;
    ASSERT_EQ(frames("shoot " + game + " " + b, &out), 0) << out;
    const int status = frames("compare " + a + " " + b, &out);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("shots are the same"), std::string::npos) << out;

    // The script moved the game and the clock: no two of its shots are alike.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(a)) names.push_back(e.path().filename().string());
    // Each game's script therefore has to take at least four shots.
    ASSERT_GE(names.size(), 4u);
    std::vector<std::vector<unsigned char>> shots;
    for (const std::string& n : names) {
        int w = 0, h = 0;
        shots.push_back(readPng(a + "/" + n, w, h));
        // Two unreadable shots would both be empty and look alike below, so this names the real
        // cause.
        EXPECT_FALSE(shots.back().empty()) << n;
    }
    // Starting j after i takes each pair once and never a shot with itself: four shots make six
    // pairs.
    for (size_t i = 0; i < shots.size(); ++i)
        for (size_t j = i + 1; j < shots.size(); ++j)
            EXPECT_TRUE(shots[i] != shots[j]) << names[i] << " and " << names[j] << " are the same picture";
}

// The list is split at commas; one comma at the end adds no empty name.
std::vector<std::string> games() {
    std::vector<std::string> list;
    std::istringstream in(HEXABOUND_FRAMES_GAMES);
    for (std::string g; std::getline(in, g, ',');) list.push_back(g);
    return list;
}

// The game's name becomes the test's name, and GoogleTest takes only letters, digits and
// underscores there, with no name used twice.
INSTANTIATE_TEST_SUITE_P(EveryGame, FramesOfGame, ::testing::ValuesIn(games()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
