#pragma once
// Solid shapes from pictures: the covered pixels of an image raised into boxes.
#include <cstdint>

#include "image.h"
#include "mesh.h"

namespace ag {

// Every pixel whose coverage (alpha of a 4-channel image, else red) is at least threshold
// becomes part of a box cell x cell in x and y and depth deep along z, centred on z = 0.
// Image row 0 is the top: the shape stands in +y from y = 0, along +x from x = 0.
// Covered pixels are merged greedily into rectangles, so a picture gives few boxes.
Mesh extrudeMask(const Image& img, float cell, float depth, uint8_t threshold = 128, int material = -1);
// The same solid as one outside surface: the rectangles' front and back faces, and of their
// sides only the parts next to bare pixels, so no face hidden inside the solid.
Mesh extrudeMaskSurface(const Image& img, float cell, float depth, uint8_t threshold = 128, int material = -1);

}  // namespace ag
