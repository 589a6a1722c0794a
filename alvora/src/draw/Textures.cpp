#include "Textures.h"

#include <stb_image.h>

#include <cstdio>

#include "Files.h"
#include "Pictures.h"

namespace {

constexpr int kRgb = 3;

RgbImage notDecoded(const std::string& path) {
    std::fprintf(stderr, "%s cannot be decoded: %s\n", path.c_str(), stbi_failure_reason());
    return {};
}

}  // namespace

RgbImage readTextureImage(const std::string& path) {
    if (!checkFileAndSayWhy(path, kMaxTextureBytes).readable()) return {};
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return notDecoded(path);
    RgbImage img;
    int w = 0, h = 0, n = 0;
    if (!stbi_info_from_file(f, &w, &h, &n)) {
        img = notDecoded(path);
    } else if (const auto refused =
                   hexabound::refusePicture(path, static_cast<unsigned>(w), static_cast<unsigned>(h), kRgb)) {
        std::fprintf(stderr, "%s\n", refused->c_str());
    } else if (unsigned char* data = stbi_load_from_file(f, &w, &h, &n, kRgb)) {
        img.width = w;
        img.height = h;
        img.pixels.assign(data, data + static_cast<size_t>(w) * h * kRgb);
        stbi_image_free(data);
    } else {
        img = notDecoded(path);
    }
    std::fclose(f);
    return img;
}
