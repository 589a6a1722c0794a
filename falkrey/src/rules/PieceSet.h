#pragma once
// The pieces read from the obstacle file, and the runner's contact test against them.
#include <iosfwd>
#include <string>
#include <vector>

#include "Obstaculo.h"
#include "Piso.h"

class PiecePainter;

class PieceSet {
public:
    // Reads the obstacle file. When it is missing, cannot be read as a file (a directory, a
    // read error) or is larger than assets::kMaxObstacleFileBytes, writes a line saying why
    // and then "Error: file could not be opened" on standard error, and ok() is false.
    explicit PieceSet(const std::string& path);
    // Reads obstacle records from in, by the same rules; name stands for the source in the
    // lines written to log about records that are skipped or stop the reading.
    PieceSet(std::istream& in, const std::string& name, std::ostream& log);

    bool ok() const { return ok_; }

    // For the probe position: -1 when it touches a spike's front slope or the lower front
    // of a block (the runner dies), the height of a block or triple top it is near (> 0,
    // it lands there), or 0. Triples have no deadly side: the runner passes through them.
    int contact() const;

    // Ground, floor, sky box, then every spike, block and triple. Texture names are 0 when
    // textures are off; texturesOn picks the floor and sky colours.
    void draw(PiecePainter& painter, unsigned galaxy, unsigned floor, unsigned block, bool texturesOn) const;

    std::vector<Pincho> spikes;
    std::vector<Bloque> blocks;
    std::vector<Triple> triples;
    float probeX = 0, probeY = 0;

    // A "B" record's column may span at most this many levels, from kLowestLevel up.
    static constexpr int kMaxColumnLevels = 1000;
    static constexpr int kLowestLevel = -1000;

private:
    void read(std::istream& in, const std::string& name, std::ostream& log);

    bool ok_ = true;
};

// True when the point (px, py) is closer than tuning::kContactReach to the segment (ax, ay)-(bx, by).
bool nearSegment(double px, double py, double ax, double ay, double bx, double by);
