#pragma once
// OBJ models read through Assimp in a child process, so that an importer fault on a file a
// user drops in costs that model, not the game.
#include <string>

#include "ModelData.h"

// Reads the model keeping its faces as they are (quads stay quads). Every file the import
// opens, the model and the material files it names, must pass the file check first. A model
// that cannot be read, that holds no triangle or quad, or whose import crashes, hangs or gives
// no answer is not readable, and has no meshes; every file refused and every model that is not
// readable is reported once per path on standard error.
ModelData loadModel(const std::string& path);

// The import itself, as the child runs it: the meshes, or why there are none.
ModelData importModel(const std::string& path);
