// The floor program, counted by the coverage counter preloaded into it, draws exactly the
// pixels per bucket it was asked for: the counter reads the same buckets back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "coverage.h"
#include "e2e.h"

namespace {

using e2e::Ms;

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The coverage file's lines that the floor's own file has too (not the counts of the drawing).
std::string floorLines(const std::string& text) {
    std::istringstream in(text);
    std::string line, kept;
    while (std::getline(in, line)) {
        const std::string word = line.substr(0, line.find(' '));
        if (word == "window" || word == "clear" || word == "bucket" || word == "unmatched") kept += line + "\n";
    }
    return kept;
}

// The sum of a count over the file's lines that begin with word (the last field of each).
long long total(const std::string& text, const std::string& word) {
    std::istringstream in(text);
    std::string line;
    long long sum = 0;
    while (std::getline(in, line))
        if (line.rfind(word + " ", 0) == 0) sum += std::stoll(line.substr(line.rfind(' ') + 1));
    return sum;
}

struct Case {
    const char* name;
    const char* frame;  // the floor's file, written as the counter writes it
    int draws;          // one a texture state: the floor's own draws cost as little as they can
};

// 0x4100 = colour and depth; 6407 GL_RGB, 6408 GL_RGBA, 32856 GL_RGBA8; 9728 nearest,
// 9729 linear, 9987 linear mipmap linear.
const Case kCases[] = {
    {"untextured_rows_and_a_partial_row", "window 320 240\nclear 16640\nbucket 0 0 0 0 0 1 1000\nunmatched 0\n", 1},
    {"textures_of_every_filter_and_a_partial_row_each",
     "window 640 480\nclear 16640\nbucket 64 64 6407 9729 9729 1 50000\nbucket 0 0 0 0 0 1 20000\n"
     "bucket 256 128 6408 9987 9729 0 123457\nbucket 16 16 32856 9728 9728 0 641\nunmatched 0\n",
     4},
    {"the_whole_window_in_one_texture_two_clears",
     "window 200 100\nclear 16384\nclear 256\n"
     "bucket 32 32 6408 9729 9729 0 20000\nunmatched 0\n",
     1},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Floor : public testing::TestWithParam<Case> {};

TEST_P(Floor, draws_exactly_the_asked_pixels_per_bucket) {
    char dir[] = "/tmp/hexabound-floor-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string asked = std::string(dir) + "/asked", counted = std::string(dir) + "/counted";
    std::ofstream(asked) << GetParam().frame;

    e2e::Xvfb x;
    ASSERT_TRUE(x.ok());
    e2e::LaunchOptions options;
    options.executable = FLOOR_PROGRAM;
    options.runDir = dir;
    options.args = {asked};
    options.env["LD_PRELOAD"] = COVERAGE_LIBRARY;
    options.env[COVERAGE_FILE_ENV] = counted;
    options.env[COVERAGE_START_ENV] = asked;  // counting from the first frames on
    // A sanitized floor keeps its runtime first even with the counter preloaded.
    const char* asan = std::getenv("ASAN_OPTIONS");
    options.env["ASAN_OPTIONS"] =
        std::string(asan && *asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0";
    e2e::App app(&x, options);
    for (Ms waited(0); waited < Ms(60000) && access(counted.c_str(), F_OK) != 0 && app.running(); waited += Ms(50))
        e2e::sleepFor(Ms(50));
    app.kill();
    const std::string result = slurp(counted);
    EXPECT_EQ(floorLines(result), GetParam().frame) << app.err();
    // Each pixel once: as many fragments were drawn, and reached the frame, as it has pixels drawn.
    EXPECT_EQ(total(result, "fragments"), total(GetParam().frame, "bucket"));
    EXPECT_EQ(total(result, "rasterized"), total(GetParam().frame, "bucket"));
    EXPECT_EQ(total(result, "draws"), GetParam().draws);
    std::remove(asked.c_str());
    std::remove(counted.c_str());
    rmdir(dir);
}

// A window covered whole by buckets whose means each end in a half: rounded one by one they
// would ask the floor for more pixels than the window has.
TEST(CoverageMeans, AddUpToTheRoundedMeanOfTheTotal) {
    struct MeansCase {
        std::vector<uint64_t> sums;
        uint64_t frames;
        std::vector<uint64_t> means;
    } cases[] = {
        {{3, 5}, 2, {2, 2}},              // 1.5 + 2.5 = 4, not 2 + 3
        {{3, 3, 3, 3}, 2, {2, 2, 1, 1}},  // 6 in all: the first remainders are taken first
        {{8, 0, 16}, 8, {1, 0, 2}},       // whole means stay as they are
        {{7, 7, 2}, 8, {1, 1, 0}},        // 16 / 8 = 2: the largest remainders win
        {{}, 8, {}},
    };
    for (const MeansCase& c : cases) {
        std::vector<uint64_t> means(c.sums.size()), rest(c.sums.size());
        coverageMeans(c.sums.data(), int(c.sums.size()), c.frames, means.data(), rest.data());
        EXPECT_EQ(means, c.means);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Floor, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
