#pragma once
// Reading texture images with stb_image, always as 3 bytes per pixel.
#include <string>
#include <vector>

struct RgbImage {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;  // rows from the top, 3 bytes per pixel
    bool empty() const { return pixels.empty(); }
};

// An empty image when the file cannot be used: missing, refused by its check
// (kMaxTextureBytes), refused by its size before it is decoded, or not decodable, each said in
// one line on standard error.
RgbImage readTextureImage(const std::string& path);
