#pragma once
// Reading a scene object's OBJ model with tinyobjloader.
#include <optional>
#include <string>

#include "ObjModel.h"

struct ObjRead {
    bool loaded = false;            // what the loader answered
    std::optional<ObjModel> model;  // its first shape, triangulated; none without a face
    std::string warning, error;     // the loader's texts, each line ending in a newline
};

// The file, checked against kMaxModelBytes first: one that is refused is not loaded and
// has no loader text (the check has said why); a missing one is the loader's to say. Material libraries are looked up
// from the working directory, and each is checked against kMaxMaterialLibraryBytes before it is read.
ObjRead readObjModel(const std::string& path);
// The same from the file's text.
ObjRead parseObjModel(const std::string& text);
