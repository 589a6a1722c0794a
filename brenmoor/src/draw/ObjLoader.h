#pragma once
// Compiles OBJ models into display lists and deletes them all when released.
#include <string>
#include <vector>

#include "ViewVolume.h"

// A compiled model: its display list, a second list that only leaves the material,
// texture and texture coordinate as the first one leaves them, and the box around it.
struct CompiledModel {
    int list = -1;
    int stateList = -1;
    Box bounds{{0, 0, 0}, {0, 0, 0}};
};

class ObjLoader {
public:
    ObjLoader() = default;
    ~ObjLoader();
    ObjLoader(const ObjLoader&) = delete;
    ObjLoader& operator=(const ObjLoader&) = delete;

    // The display-list name of the model, or -1 when its OBJ or MTL file cannot be opened.
    int load(const std::string& path);
    // What load made for that list name; list -1 (nothing) for a name it did not make.
    CompiledModel model(int list) const;
    // Deletes every display list made so far (needs the GL context).
    void release();

private:
    std::vector<unsigned> lists_;
    std::vector<CompiledModel> models_;
};
