#include "Obstaculo.h"

#include "PiecePainter.h"

float Obstaculo::getX() const { return x; }
float Obstaculo::getY() const { return y; }

void Pincho::draw(PiecePainter& painter) const { painter.spike(x, y, z); }
