#pragma once
// The decorative model beside the start of the course.
#include <string>

#include "Assets.h"

// Reads the model (readModel) and compiles it into display list `list`. A model that is
// refused or cannot be read, its import crashed or hung, leaves the list empty, saying why.
void buildModelList(unsigned list, const std::string& path = assets::kModelFile);

// The model at a twentieth of its size.
void drawModel(unsigned list);
