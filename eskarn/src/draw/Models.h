#pragma once
// The decorative models: imported once, each compiled once into a display list.
#include <array>

#include "Assets.h"
#include "ModelMesh.h"

// A model's display list of its triangles (normals and positions, no colour; 0 for an
// empty mesh) and a sphere around them.
struct CompiledModel {
    unsigned list = 0;
    float centre[3] = {0, 0, 0};
    float radius = 0;
    bool setsNormal = false;          // the list gives a normal,
    float lastNormal[3] = {0, 0, 1};  // and this one is the last
};
CompiledModel compileModel(const ModelMesh& mesh);

using ModelLists = std::array<CompiledModel, kModelSlotCount>;
// Every model slot in slot order; the importer's errors go to standard output.
ModelLists loadModels();
