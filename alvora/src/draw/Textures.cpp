#include "Textures.h"

#include <stb_image.h>

#include <cstdio>

#include "FileCheck.h"

RgbImage readTextureImage(const std::string& path) {
    if (checkFile(path, kMaxTextureBytes, "texture") != FileCheck::Readable) return {};
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    RgbImage img;
    int w = 0, h = 0, n = 0;
    if (stbi_info_from_file(f, &w, &h, &n)) {
        if (w > kMaxImageSide || h > kMaxImageSide) {
            std::fprintf(stderr, "%s: %d x %d pixels, more than %d on a side; not read\n", path.c_str(), w, h,
                         kMaxImageSide);
        } else if (unsigned char* data = stbi_load_from_file(f, &w, &h, &n, 3)) {
            img.width = w;
            img.height = h;
            img.pixels.assign(data, data + static_cast<size_t>(w) * h * 3);
            stbi_image_free(data);
        }
    }
    std::fclose(f);
    return img;
}
