// Fuzz entry point of the model import: any bytes, as a model file, through the importer with
// the game's flags and on to the triangles the game would draw.
#include <unistd.h>

#include <cmath>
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

// The importer reads files by name: every input is written to this one, named as a model is.
class InputFile {
public:
    InputFile() {
        std::string name = (std::filesystem::temp_directory_path() / "eskarn_model_fuzz-XXXXXX.obj").string();
        const int fd = ::mkstemps(name.data(), 4);
        if (fd < 0) std::abort();
        ::close(fd);
        path_ = name;
    }
    ~InputFile() { std::remove(path_.c_str()); }
    const char* write(const uint8_t* data, size_t size) {
        std::FILE* f = std::fopen(path_.c_str(), "wb");
        if (!f || (size > 0 && std::fwrite(data, 1, size, f) != size)) std::abort();
        std::fclose(f);
        return path_.c_str();
    }

private:
    std::string path_;
};

// The importer's error text is of no interest here.
class Discard : public std::streambuf {
    int overflow(int c) override { return c; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static InputFile file;
    static Discard discard;
    static std::ostream errors(&discard);
    const ModelMesh mesh = importModel(file.write(data, size), errors);
    const std::vector<SubMesh::Vertex> corners = triangleCorners(mesh);
    if (corners.size() % 3 != 0) std::abort();
    const Sphere sphere = boundingSphere(mesh);
    if (sphere.radius < 0) std::abort();
    return 0;
}
