#pragma once
// A model file read through the importer into the game's mesh.
#include <iosfwd>
#include <string>

#include "ModelMesh.h"

// The importer's answer for a model file, read in this process; every file the importer opens
// is looked at first. The child process of importModel runs this, and so does the fuzz target.
ImportAnswer importHere(const std::string& path);

// Imports a model file in a child process, so that an importer that crashes or hangs on it only
// fails to answer. A model that cannot be read is an empty mesh: the importer's own error text
// goes to out (standard output in the game), and one line naming the file to err.
ModelMesh importModel(const std::string& path, std::ostream& out, std::ostream& err);
