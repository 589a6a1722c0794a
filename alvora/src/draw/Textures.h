#pragma once
// Reading texture images with stb_image, always as 3 bytes per pixel.
#include <string>
#include <vector>

// Images larger than this on a side are refused before they are decoded.
constexpr int kMaxImageSide = 8192;

struct RgbImage {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;  // rows from the top, 3 bytes per pixel
    bool empty() const { return pixels.empty(); }
};

// An empty image when the file cannot be opened or decoded; a file refused by its check
// (kMaxTextureBytes) or a picture beyond the limit says so on standard error.
RgbImage readTextureImage(const std::string& path);
