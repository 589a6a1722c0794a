#pragma once
// The decorative models: imported once, each compiled once into a display list.
#include <array>

#include "Assets.h"
#include "ModelMesh.h"

// Imports a model file; on failure the importer's error goes to standard output and the
// mesh is empty.
ModelMesh importModel(const char* path);

// A display list of the mesh's triangles (normals and positions, no colour), 0 for an
// empty mesh.
unsigned compileModel(const ModelMesh& mesh);

using ModelLists = std::array<unsigned, kModelSlotCount>;
// Every model slot in slot order.
ModelLists loadModels();
