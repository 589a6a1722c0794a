#include "PieceSet.h"

#include <climits>
#include <fstream>
#include <iostream>

PieceSet::PieceSet(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "Error: file could not be opened" << std::endl;
        ok_ = false;
        return;
    }
    char kind;
    float f1, f2, f3;
    int n;
    // Stop at the first record that does not read completely, so trailing white space or
    // a damaged record adds nothing.
    while (in >> kind >> f1 >> f2 >> f3 >> n) {
        if (kind == 'B') {
            // Levels are whole numbers; clamp before converting so any float is safe.
            double low = f2 < INT_MIN ? INT_MIN : (f2 > INT_MAX ? INT_MAX : f2);
            for (long long level = static_cast<long long>(low); level <= n; ++level)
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
    return ex * ex + ey * ey < 0.6 * 0.6;
}

namespace {

// The lower part of a solid piece's front face.
bool touchesFront(const Piso& p, float px, float py) {
    double x = p.getX(), y = p.getY();
    return nearSegment(px, py, x - 0.5, y, x - 0.5, y + 0.4);
}

bool nearTop(const Piso& p, float px, float py) {
    double x = p.getX(), top = p.getY() + 1.0;
    return nearSegment(px, py, x - 0.5, top, x + 0.5, top);
}

}  // namespace

int PieceSet::contact() const {
    // Every side test comes before any top test: touching a front kills even when a
    // top is near too.
    for (const Pincho& s : spikes) {
        double x = s.getX(), y = s.getY();
        if (nearSegment(probeX, probeY, x - 0.5, y, x, y + 0.4)) return -1;
    }
    for (const Bloque& b : blocks)
        if (touchesFront(b, probeX, probeY)) return -1;
    for (const Triple& t : triples)
        if (touchesFront(t, probeX, probeY)) return -1;
    for (const Bloque& b : blocks)
        if (nearTop(b, probeX, probeY)) return static_cast<int>(b.getY() + 1.0f);
    for (const Triple& t : triples)
        if (nearTop(t, probeX, probeY)) return static_cast<int>(t.getY() + 1.0f);
    return 0;
}
