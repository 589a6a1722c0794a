#include "PieceSet.h"

#include <climits>
#include <cmath>
#include <fstream>
#include <iostream>

#include "Assets.h"
#include "FileCheck.h"
#include "PiecePainter.h"
#include "Tuning.h"

namespace {

using namespace tuning;

const char* const kCannotOpen = "Error: file could not be opened";

}  // namespace

PieceSet::PieceSet(const std::string& path) {
    std::ifstream in;
    const hexabound::FileCheck check = hexabound::checkFile(path, assets::kMaxObstacleFileBytes);
    if (!check.readable()) std::cerr << "Obstacle file could not be loaded: " << check.why << std::endl;
    else in.open(path);
    if (in.is_open()) read(in, path, std::cerr);
    if (!in.is_open() || in.bad()) {
        std::cerr << kCannotOpen << std::endl;
        ok_ = false;
        spikes.clear();
        blocks.clear();
        triples.clear();
    }
}

PieceSet::PieceSet(std::istream& in, const std::string& name, std::ostream& log) { read(in, name, log); }

void PieceSet::read(std::istream& in, const std::string& name, std::ostream& log) {
    char kind;
    float f1, f2, f3;
    int n;
    // Stop at the first record that does not read completely, so trailing white space or
    // a damaged record adds nothing.
    for (long record = 1; in >> kind; ++record) {
        if (!(in >> f1 >> f2 >> f3 >> n)) {
            log << name << ": reading stopped at record " << record
                << ", which could not be read; the records after it are ignored" << std::endl;
            return;
        }
        if (kind == 'B') {
            const double first = std::trunc(f2);
            if (first > n) continue;  // an empty column
            if (!(first >= kLowestLevel) || n - first + 1 > kMaxColumnLevels) {
                log << name << ": record " << record << " (B " << f1 << ' ' << f2 << ' ' << f3 << ' ' << n
                    << ") skipped: a column spans at most " << kMaxColumnLevels << " levels, from level "
                    << kLowestLevel << " up" << std::endl;
                continue;
            }
            for (long long level = static_cast<long long>(first); level <= n; ++level)
                blocks.emplace_back(f1, static_cast<float>(level), f3);
        } else if (kind == 'P') {
            spikes.emplace_back(f1, f2, f3);
        } else if (kind == 'T') {
            triples.emplace_back(f1, f2, f3);
        }
    }
}

bool nearSegment(double px, double py, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    double lengthSq = dx * dx + dy * dy;
    double t = 0;
    if (lengthSq > 0) {
        t = ((px - ax) * dx + (py - ay) * dy) / lengthSq;
        if (t < 0) t = 0;
        if (t > 1) t = 1;
    }
    double ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return ex * ex + ey * ey < kContactReach * kContactReach;
}

namespace {

// The lower part of a block's front face.
bool touchesFront(const Piso& p, float px, float py) {
    double x = p.getX(), y = p.getY();
    return nearSegment(px, py, x - kPieceHalfWidth, y, x - kPieceHalfWidth, y + kDeadlyEdgeHeight);
}

bool nearTop(const Piso& p, float px, float py) {
    double x = p.getX(), top = p.getY() + double(kPieceHeight);
    return nearSegment(px, py, x - kPieceHalfWidth, top, x + kPieceHalfWidth, top);
}

// The level of a piece's top, truncated; clamped, since a file may place a piece far
// beyond any level an int holds.
int topLevel(const Piso& p) {
    const float top = p.getY() + kPieceHeight;
    if (!(top < 2147483648.0f)) return INT_MAX;
    if (top < -2147483648.0f) return INT_MIN;
    return static_cast<int>(top);
}

}  // namespace

int PieceSet::contact() const {
    // Every side test comes before any top test: touching a front kills even when a
    // top is near too.
    for (const Pincho& s : spikes) {
        double x = s.getX(), y = s.getY();
        if (nearSegment(probeX, probeY, x - kPieceHalfWidth, y, x, y + kDeadlyEdgeHeight)) return -1;
    }
    for (const Bloque& b : blocks)
        if (touchesFront(b, probeX, probeY)) return -1;
    for (const Bloque& b : blocks)
        if (nearTop(b, probeX, probeY)) return topLevel(b);
    for (const Triple& t : triples)
        if (nearTop(t, probeX, probeY)) return topLevel(t);
    return 0;
}

void PieceSet::draw(PiecePainter& painter, unsigned galaxy, unsigned floor, unsigned block, bool texturesOn) const {
    painter.course(galaxy, floor, texturesOn);
    for (const Pincho& s : spikes) s.draw(painter);
    for (const Bloque& b : blocks) b.draw(painter, block);
    for (const Triple& t : triples) t.draw(painter, 0);
}
