#include "Piso.h"

float Piso::getX() const { return x; }
float Piso::getY() const { return y; }
float Obstaculo::getX() const { return x; }
float Obstaculo::getY() const { return y; }
