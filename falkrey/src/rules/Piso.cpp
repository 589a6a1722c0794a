#include "Piso.h"

#include "PiecePainter.h"

float Piso::getX() const { return x; }
float Piso::getY() const { return y; }

void Bloque::draw(PiecePainter& painter, unsigned texture) const { painter.block(x, y, z, texture); }

void Triple::draw(PiecePainter& painter, unsigned) const { painter.triple(x, y, z); }
