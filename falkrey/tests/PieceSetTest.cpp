#include <gtest/gtest.h>

#include "PieceSet.h"
#include "TempCourse.h"

namespace {

struct Pos { float x, y; };
template <class Piece>
std::vector<Pos> positions(const std::vector<Piece>& pieces) {
    std::vector<Pos> out;
    for (const Piece& p : pieces) out.push_back({p.getX(), p.getY()});
    return out;
}
bool operator==(Pos a, Pos b) { return a.x == b.x && a.y == b.y; }

}  // namespace

TEST(ObstacleFile, ReadsEachKindInFileOrder) {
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

TEST(ObstacleFile, EndsWithoutDuplicatesOrGarbage) {
    struct Case { const char* text; size_t spikes, blocks; };
    const Case cases[] = {
        {"", 0, 0},
        {"   \n\n", 0, 0},
        {"P 5 0 0 0\n\n  \n", 1, 0},           // trailing white space
        {"P 5 0 0 0\nB 9 0 0 x\nP 7 0 0 0", 1, 0},  // damaged record: reading stops there
        {"P 5 0 0 0\nB 9 0", 1, 0},             // cut short
    };
    for (const Case& c : cases) {
        TempCourse file(c.text);
        PieceSet set(file.path());
        EXPECT_TRUE(set.ok());
        EXPECT_EQ(set.spikes.size(), c.spikes) << c.text;
        EXPECT_EQ(set.blocks.size(), c.blocks) << c.text;
        EXPECT_TRUE(set.triples.empty());
    }
}

TEST(ObstacleFile, MissingFileIsReported) {
    testing::internal::CaptureStderr();
    PieceSet set("/nonexistent/posicion_obstaculos.txt");
    EXPECT_FALSE(set.ok());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: file could not be opened\n");
}

TEST(Contact, SidesTopsAndNothing) {
    TempCourse file("B 40 0 0 2\nP 20 0 0 0\nT 60 1 0 0\n");
    PieceSet set(file.path());
    struct Case { float x, y; int expected; };
    const Case cases[] = {
        {10, 0, 0},        // open track
        {18.8f, 0, 0},     // just out of reach of the spike
        {19.0f, 0, -1},    // spike's front slope
        {19.8f, 0.3f, -1},
        {38.95f, 0, -1},   // a block's lower front, from about X - 1.1
        {38.85f, 0, 0},
        {40, 3.3f, 3},     // top of the highest block of the column
        {40.2f, 2.8f, 3},
        {40, 2.0f, -1},    // beside the front of level 2 and near the top of level 1: side first
        {59.3f, 1.2f, -1}, // a triple's front
        {60, 2.4f, 2},     // a triple's top
        {60, 0, 0},        // under a floating triple
    };
    for (const Case& c : cases) {
        set.probeX = c.x;
        set.probeY = c.y;
        EXPECT_EQ(set.contact(), c.expected) << c.x << ", " << c.y;
    }
}

TEST(Contact, SegmentDistanceIsStrictAndClamped) {
    EXPECT_TRUE(nearSegment(0, 0.59, 0, 0, 0, 0));   // zero length: distance to the point
    EXPECT_FALSE(nearSegment(0, 0.6, 0, 0, 0, 0));
    EXPECT_TRUE(nearSegment(5, 0.5, 0, 0, 10, 0));   // over the middle
    EXPECT_FALSE(nearSegment(10.5, 0.5, 0, 0, 10, 0));  // past the end: measured to the end
    EXPECT_TRUE(nearSegment(10.3, 0.3, 0, 0, 10, 0));
}
