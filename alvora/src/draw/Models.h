#pragma once
// Reading a scene object's OBJ model with tinyobjloader.
#include <optional>
#include <string>

#include "ObjModel.h"

// The first shape of the file, triangulated. The loader's warnings go to standard output
// and its errors to standard error; nothing when the file could not be read or has no shape.
std::optional<ObjModel> readObjModel(const std::string& path);
