#pragma once
// The trees and rocks beside the track; a model with list -1 draws nothing. A piece the
// view cannot show is left out, and the material it would have left is set in its place.
#include "ObjLoader.h"
#include "ViewVolume.h"

void drawScenery(const CompiledModel& tree, const CompiledModel& rock, const ViewVolume& view);
