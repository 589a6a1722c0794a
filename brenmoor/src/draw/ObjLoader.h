#pragma once
// Compiles OBJ models into display lists and deletes them all when released.
#include <string>
#include <vector>

class ObjLoader {
public:
    ObjLoader() = default;
    ~ObjLoader();
    ObjLoader(const ObjLoader&) = delete;
    ObjLoader& operator=(const ObjLoader&) = delete;

    // The display-list name of the model, or -1 when its OBJ or MTL file cannot be opened.
    int load(const std::string& path);
    // Deletes every display list made so far (needs the GL context).
    void release();

private:
    std::vector<unsigned> lists_;
};
