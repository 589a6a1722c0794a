// The course: blocks, spikes and triples from x = 0 to the finish at 235.
#include <sstream>

#include "falkrey.h"
#include "files.h"

namespace falkrey {

namespace {

class Course {
public:
    // A column of unit blocks at x from level `from` to level `to`.
    Course& column(float x, int from, int to) { return put('B', x, float(from), to); }
    // A row of single blocks at one level.
    Course& row(float x, int count, int level = 0) {
        for (int i = 0; i < count; ++i) column(x + i, level, level);
        return *this;
    }
    Course& spike(float x, float y = 0) { return put('P', x, y, 0); }
    Course& triple(float x, float y = 0) { return put('T', x, y, 0); }
    std::string text() const { return out_.str(); }

private:
    Course& put(char kind, float x, float y, int n) {
        out_ << kind << ' ' << x << ' ' << y << ' ' << 0 << ' ' << n << '\n';
        return *this;
    }
    std::ostringstream out_;
};

}  // namespace

std::string courseText() {
    Course c;
    // Warm-up: single spikes, then a lone block.
    c.spike(14).spike(24).row(34, 1);
    // Two spikes side by side.
    c.spike(44).spike(45);
    // A low platform with a spike on it.
    c.row(55, 6).spike(58, 1);
    // A staircase up to level 3, then a drop.
    c.row(70, 3);
    for (float x : {75, 76, 77}) c.column(x, 0, 1);
    for (float x : {80, 81, 82}) c.column(x, 0, 2);
    // Rhythm.
    c.spike(92).spike(99).spike(100);
    // Triples are platforms with no sides that stop the runner: each floats over spikes,
    // to be landed on or jumped past. One over a bed of three, then one over a single spike.
    c.spike(109).spike(110).spike(111).triple(110, 1).triple(120, 1).spike(120);
    // Platform of two levels with a spike after it.
    c.row(130, 3).column(133, 0, 1).column(134, 0, 1).column(135, 0, 1).spike(139);
    // Block, spike, block.
    c.row(148, 1).spike(156).row(164, 2);
    // Triple steps up over beds of spikes: a low pair, then a higher one.
    c.spike(174).spike(175).triple(174, 1).triple(175, 1);
    c.spike(178).spike(179).triple(178, 2).triple(179, 2).spike(183);
    // Double spike and a tall column.
    c.spike(194).spike(195).column(205, 0, 1);
    // Last stairs and the run to the finish.
    c.row(214, 3);
    for (float x : {219, 220, 221}) c.column(x, 0, 1);
    c.spike(229);
    return c.text();
}

bool writeCourse(const std::string& outDir) {
    return ag::writeFile(treePath(outDir, assets::kObstacleFile), courseText());
}

}  // namespace falkrey
