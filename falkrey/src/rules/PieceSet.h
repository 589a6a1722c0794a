#pragma once
// The pieces read from the obstacle file, and the runner's contact test against them.
#include <string>
#include <vector>

#include "Piso.h"

class PieceSet {
public:
    // Reads the obstacle file. When it cannot be opened, writes
    // "Error: file could not be opened" on standard error and ok() is false.
    explicit PieceSet(const std::string& path);

    bool ok() const { return ok_; }

    // For the probe position: -1 when it touches a spike's front slope or the lower front
    // of a block or triple (the runner dies), the height of a block or triple top it is
    // near (> 0, it lands there), or 0.
    int contact() const;

    // Ground, floor, sky box and every piece. Texture names are 0 when textures are off;
    // texturesOn picks the floor and sky colours. (Drawing layer.)
    void draw(unsigned galaxy, unsigned floor, unsigned block, bool texturesOn) const;

    std::vector<Pincho> spikes;
    std::vector<Bloque> blocks;
    std::vector<Triple> triples;
    float probeX = 0, probeY = 0;

private:
    bool ok_ = true;
};

// True when the point (px, py) is closer than 0.6 to the segment (ax, ay)-(bx, by).
bool nearSegment(double px, double py, double ax, double ay, double bx, double by);
