#pragma once
// The view of the camera just placed, read back from GL's matrices.
#include "ViewVolume.h"

ViewVolume currentView();
