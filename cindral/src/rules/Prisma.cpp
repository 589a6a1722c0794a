#include "Prisma.h"

namespace cindral {

namespace {

// Rows of the 4 x 3 atlas, written as the single-precision values the texture is laid out for.
const double kT1 = double(0.33f), kT2 = double(0.66f);

const Punto kDescubierto[24] = {{0.25, kT1, 0}, {0.25, kT2, 0}, {0.5, kT2, 0},  {0.5, kT1, 0},    // side
                                {0.25, 0, 0},   {0.5, 0, 0},    {0.5, kT1, 0},  {0.25, kT1, 0},   // bottom
                                {0.75, kT1, 0}, {0.75, kT2, 0}, {1, kT2, 0},    {1, kT1, 0},      // side
                                {0.25, kT2, 0}, {0.25, 1, 0},   {0.5, 1, 0},    {0.5, kT2, 0},    // top
                                {0, kT1, 0},    {0, kT2, 0},    {0.25, kT2, 0}, {0.25, kT1, 0},   // side
                                {0.5, kT1, 0},  {0.5, kT2, 0},  {0.75, kT2, 0}, {0.75, kT1, 0}};  // side
// A covered prism shows plain earth on its four sides.
const Punto kTierra[4] = {{0.25, 0, 0}, {0.5, 0, 0}, {0.5, kT1, 0}, {0.25, kT1, 0}};

}  // namespace

Punto Prisma::coordenadaTextura(int n, bool cubierto) const {
    n %= 24;
    int face = n / 4;
    bool side = face != 1 && face != 3;
    return cubierto && side ? kTierra[n % 4] : kDescubierto[n];
}

}  // namespace cindral
