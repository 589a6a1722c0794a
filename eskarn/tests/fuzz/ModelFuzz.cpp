// Fuzz entry point of the model import: any bytes, as a model file, through the importer with
// the game's flags and on to the triangles the game would draw.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>

#include "ModelImport.h"
#include "ModelMesh.h"

namespace {

// The importer reads files by name: every input is written to a file named as a model is,
// there only while it is imported, so that no run leaves one behind.
std::string inputPath() {
    std::string name = (std::filesystem::temp_directory_path() / "eskarn_model_fuzz-XXXXXX.obj").string();
    const int fd = ::mkstemps(name.data(), 4);
    if (fd < 0) std::abort();
    ::close(fd);
    std::remove(name.c_str());
    return name;
}

void writeInput(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || (size > 0 && std::fwrite(data, 1, size, f) != size)) std::abort();
    std::fclose(f);
}

// The importer's error text is of no interest here.
class Discard : public std::streambuf {
    int overflow(int c) override { return c; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = inputPath();
    static Discard discard;
    static std::ostream errors(&discard);
    writeInput(path, data, size);
    const ModelMesh mesh = importModel(path.c_str(), errors);
    std::remove(path.c_str());
    const std::vector<SubMesh::Vertex> corners = triangleCorners(mesh);
    if (corners.size() % 3 != 0) std::abort();
    const Sphere sphere = boundingSphere(mesh);
    if (sphere.radius < 0) std::abort();
    return 0;
}
