/* What the drawing switch (switchoff.c) reads: the parts of the drawing to switch off. */
#pragma once

#define SWITCH_OFF_ENV "HEXABOUND_SWITCH_OFF"
/* The parts it knows, in the order of its bits, for the benchmark to check a --without list against. */
#define SWITCH_OFF_PARTS "textures", "depth", "drawing"
