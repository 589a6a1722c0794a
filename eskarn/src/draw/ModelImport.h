#pragma once
// A model file read through the importer into the game's mesh.
#include <iosfwd>
#include <string>
#include <vector>

#include "ModelMesh.h"

// The importer's answer for a model file, read in this process; every file the importer opens
// is looked at first. The child process of importModels runs this, and so does the fuzz target.
ImportAnswer importHere(const std::string& path);

// Imports the model files in a child process, so that an importer that crashes or hangs on one
// only fails to answer; then only that file is left out. A model that cannot be read is an empty
// mesh: the importer's own error text goes to out (standard output in the game), and one line
// naming the file to err.
std::vector<ModelMesh> importModels(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err);
