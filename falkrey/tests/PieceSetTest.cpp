#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <sstream>

#include "PiecePainter.h"
#include "PieceSet.h"
#include "TempCourse.h"

namespace {

struct Pos {
    float x, y;
};
template <class Piece>
std::vector<Pos> positions(const std::vector<Piece>& pieces) {
    std::vector<Pos> out;
    for (const Piece& p : pieces) out.push_back({p.getX(), p.getY()});
    return out;
}
bool operator==(Pos a, Pos b) { return a.x == b.x && a.y == b.y; }

}  // namespace

TEST(PieceSet, ReadsEachKindInFileOrder) {
    TempCourse file("B 40 0 0 2\nP 12.5 1 0 7\nX 3 3 3 3\nT 20 1 0 0\nB 50 1.7 0 1\nB 60 3 0 1\nP 14 0 0 0");
    PieceSet set(file.path());
    ASSERT_TRUE(set.ok());
    // A column from the truncated first level up to n; a column whose first level is
    // above n makes nothing; the unknown kind X is read and skipped.
    EXPECT_EQ(positions(set.blocks), (std::vector<Pos>{{40, 0}, {40, 1}, {40, 2}, {50, 1}}));
    EXPECT_EQ(positions(set.spikes), (std::vector<Pos>{{12.5f, 1}, {14, 0}}));
    EXPECT_EQ(positions(set.triples), (std::vector<Pos>{{20, 1}}));
    EXPECT_EQ(set.blocks[0].z, 0);
}

TEST(PieceSet, EndsWithoutDuplicatesOrGarbage) {
    struct Case {
        const char* text;
        size_t spikes, blocks;
        const char* stoppedAt;
    };
    const Case cases[] = {
        {"", 0, 0, nullptr},
        {"   \n\n", 0, 0, nullptr},
        {"P 5 0 0 0\n\n  \n", 1, 0, nullptr},            // trailing white space
        {"P 5 0 0 0\nB 9 0 0 x\nP 7 0 0 0", 1, 0, "2"},  // damaged record: reading stops there
        {"P 5 0 0 0\nB 9 0", 1, 0, "2"},                 // cut short
        {"Q", 0, 0, "1"},
    };
    for (const Case& c : cases) {
        TempCourse file(c.text);
        testing::internal::CaptureStderr();
        PieceSet set(file.path());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(set.ok());
        EXPECT_EQ(set.spikes.size(), c.spikes) << c.text;
        EXPECT_EQ(set.blocks.size(), c.blocks) << c.text;
        EXPECT_TRUE(set.triples.empty());
        if (!c.stoppedAt) {
            EXPECT_EQ(err, "") << c.text;
            continue;
        }
        // One line, naming the file and the record.
        EXPECT_EQ(err.find(file.path() + ": reading stopped at record " + c.stoppedAt + ","), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

TEST(PieceSet, MissingUnreadableOrOversizedFileIsReported) {
    TempCourse file("P 5 0 0 0");
    TempCourse huge("P 5 0 0 0\n");
    std::filesystem::resize_file(huge.path(), std::uintmax_t(4) << 30);  // a hole: nothing written
    const std::string directory = std::filesystem::path(file.path()).parent_path();
    struct Case {
        std::string path, why;
    };
    const Case cases[] = {
        {"/nonexistent/posicion_obstaculos.txt", "/nonexistent/posicion_obstaculos.txt does not exist"},
        {directory, directory + " is a directory, not a file"},  // it opens, but reads as nothing
        {huge.path(), huge.path() + " is 4294967296 bytes, more than 1048576"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        PieceSet set(c.path);
        EXPECT_FALSE(set.ok()) << c.path;
        EXPECT_TRUE(set.spikes.empty()) << c.path;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Obstacle file could not be loaded: " + c.why + "\nError: file could not be opened\n");
    }
}

TEST(PieceSet, ColumnsAreBounded) {
    struct Case {
        const char* text;
        size_t blocks, spikes;
        const char* skipped;
    };
    const Case cases[] = {
        {"B 0 0 0 2147483647\nP 5 0 0 0", 0, 1, "record 1 (B 0 0 0 2147483647) skipped"},
        {"P 1 0 0 0\nB 30 0 0 1000000\nB 40 0 0 1", 2, 1, "record 2 (B 30 0 0 1000000) skipped"},
        {"B 0 0 0 999", 1000, 0, nullptr},
        {"B 0 0 0 1000", 0, 0, "record 1 (B 0 0 0 1000) skipped"},
        {"B 0 -1000 0 -995", 6, 0, nullptr},
        {"B 0 -1001 0 -1000", 0, 0, "record 1 (B 0 -1001 0 -1000) skipped"},
        {"B 0 -3e+09 0 5", 0, 0, "record 1 (B 0 -3e+09 0 5) skipped"},
        {"B 0 5 0 2", 0, 0, nullptr},                      // above n: nothing, and nothing to say
        {"B 0 3e+24 0 5\nP 1 0 0 0", 0, 1, nullptr},       // above any int
        {"B 0 2147483520 0 2147483647", 128, 0, nullptr},  // up to the highest level an int holds
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        std::ostringstream log;
        PieceSet set(in, "course.txt", log);
        EXPECT_EQ(set.blocks.size(), c.blocks) << c.text;
        EXPECT_EQ(set.spikes.size(), c.spikes) << c.text;
        if (c.skipped) EXPECT_EQ(log.str().find(std::string("course.txt: ") + c.skipped), 0u) << log.str();
        else EXPECT_EQ(log.str(), "") << c.text;
    }
}

TEST(PieceSet, ATopFarAboveAnyIntLandsAtTheHighestLevel) {
    std::istringstream in("T 0 3e+38 0 0\nT 10 -3e+38 0 0");
    std::ostringstream log;
    PieceSet set(in, "course.txt", log);
    ASSERT_EQ(set.triples.size(), 2u);
    const struct {
        float x, y;
        int expected;
    } cases[] = {{0, 3e38f, INT_MAX}, {10, -3e38f, INT_MIN}};
    for (const auto& c : cases) {
        set.probeX = c.x;
        set.probeY = c.y;
        EXPECT_EQ(set.contact(), c.expected) << c.y;
    }
}

TEST(PieceSet, SidesTopsAndNothing) {
    TempCourse file("B 40 0 0 2\nP 20 0 0 0\nT 60 1 0 0\nT 70 0 0 0\n");
    PieceSet set(file.path());
    struct Case {
        float x, y;
        int expected;
    };
    const Case cases[] = {
        {10, 0, 0},      // open track
        {18.8f, 0, 0},   // just out of reach of the spike
        {19.0f, 0, -1},  // spike's front slope
        {19.8f, 0.3f, -1},
        {38.95f, 0, -1},  // a block's lower front, from about X - 1.1
        // The spike's deadly edge runs from (X - 0.5, Y) up to (X, Y + 0.4), and no further.
        {18.91f, 0, -1},
        {18.89f, 0, 0},
        {20, 0.99f, -1},
        {20, 1.01f, 0},
        {20.59f, 0.4f, -1},
        {20.61f, 0.4f, 0},
        {38.85f, 0, 0},
        {40, 3.3f, 3},  // top of the highest block of the column
        {40.2f, 2.8f, 3},
        {40, 2.0f, -1},    // beside the front of level 2 and near the top of level 1: side first
        {59.3f, 1.2f, 0},  // a triple has no deadly front: the runner passes through
        {69.3f, 0, 0},
        {70, 0.3f, 0},
        {60, 2.4f, 2},  // a triple's top
        {70, 1.3f, 1},
        {60, 0, 0},  // under a floating triple
    };
    for (const Case& c : cases) {
        set.probeX = c.x;
        set.probeY = c.y;
        EXPECT_EQ(set.contact(), c.expected) << c.x << ", " << c.y;
    }
}

TEST(PieceSet, SegmentDistanceIsStrictAndClamped) {
    EXPECT_TRUE(nearSegment(0, 0.59, 0, 0, 0, 0));  // zero length: distance to the point
    EXPECT_FALSE(nearSegment(0, 0.6, 0, 0, 0, 0));
    EXPECT_TRUE(nearSegment(5, 0.5, 0, 0, 10, 0));      // over the middle
    EXPECT_FALSE(nearSegment(10.5, 0.5, 0, 0, 10, 0));  // past the end: measured to the end
    EXPECT_TRUE(nearSegment(10.3, 0.3, 0, 0, 10, 0));
}

TEST(PieceSet, DrawsTheCourseThenSpikesBlocksAndTriples) {
    struct Recorder : PiecePainter {
        std::string calls;
        void course(unsigned galaxy, unsigned floor, bool texturesOn) override {
            calls += "course " + std::to_string(galaxy) + " " + std::to_string(floor) + " " +
                     (texturesOn ? "on" : "off") + ";";
        }
        void block(float x, float y, float, unsigned texture) override {
            calls +=
                "block " + std::to_string(int(x)) + "," + std::to_string(int(y)) + " " + std::to_string(texture) + ";";
        }
        void triple(float x, float, float) override { calls += "triple " + std::to_string(int(x)) + ";"; }
        void spike(float x, float, float) override { calls += "spike " + std::to_string(int(x)) + ";"; }
    } painter;
    std::istringstream in("T 9 0 0 0\nB 4 0 0 1\nP 2 0 0 0");
    std::ostringstream log;
    PieceSet(in, "course.txt", log).draw(painter, 7, 8, 3, true);
    EXPECT_EQ(painter.calls, "course 7 8 on;spike 2;block 4,0 3;block 4,1 3;triple 9;");
}
