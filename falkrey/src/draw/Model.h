#pragma once
// The decorative model beside the start of the course.
#include <string>

#include "Assets.h"

// Reads the model (readModel) and compiles it into display list `list`. A model that is
// refused or cannot be read prints why on standard output and leaves the list empty.
void buildModelList(unsigned list, const std::string& path = assets::kModelFile);

// The model at a twentieth of its size.
void drawModel(unsigned list);
