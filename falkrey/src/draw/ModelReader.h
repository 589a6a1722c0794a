#pragma once
// The decorative model read through Assimp into plain meshes, with no GL: the game compiles
// them into a display list.
#include <iosfwd>
#include <string>
#include <vector>

#include "ModelImport.h"

// The meshes of the model file, depth first, each node's meshes before its children's. The
// import runs in a child process, since Assimp can crash or hang on a file. A model that is not
// to be read (see hexabound::checkFile), or whose import crashes, hangs or fails, gives one line
// on standard error naming it, "ERROR::ASSIMP:: " and why on out, and no meshes. Each other file
// the import would open, a material library, is checked like the model and left out, with one
// line on standard error, when it is refused.
std::vector<ModelMesh> readModel(const std::string& path, std::ostream& out);

// The import itself, in this process, as the child runs it; refused material libraries are said
// in its log.
ModelImport importModel(const std::string& path);
