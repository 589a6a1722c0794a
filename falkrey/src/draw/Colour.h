#pragma once
#include <GL/gl.h>

#include "Colours.h"

inline void setColour(const colours::Colour& c) { glColor4f(c.r, c.g, c.b, c.a); }
