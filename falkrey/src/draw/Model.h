#pragma once
// The decorative model beside the start of the course.
#include <string>

#include "Assets.h"

// Reads the model through Assimp and compiles it into display list `list`. A model that
// cannot be read prints the importer's error on standard output and leaves the list empty.
void buildModelList(unsigned list, const std::string& path = assets::kModelFile);

// The model at a twentieth of its size.
void drawModel(unsigned list);
