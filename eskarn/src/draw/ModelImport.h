#pragma once
// A model file read through the importer into the game's mesh.
#include <iosfwd>

#include "ModelMesh.h"

// Imports a model file, measuring every file the importer opens first; on failure the
// importer's error goes to errors (standard output in the game) and the mesh is empty.
ModelMesh importModel(const char* path, std::ostream& errors);
