#pragma once
// Image files made into OpenGL textures through FreeImage, each path loaded once. An image
// that cannot be read, that fails the size check or that claims more than kMaxImageSide pixels on a
// side gives 0 (no texture) and one line on standard error.
#include <string>

// Larger pictures than any screen shows; a header claiming more is refused before decoding.
constexpr unsigned kMaxImageSide = 8192;

// Uploads the image as 24-bit RGB, dropping any alpha.
unsigned opaqueTexture(const std::string& path);
// Uploads the image as 32-bit RGBA; an image without alpha is converted first.
unsigned alphaTexture(const std::string& path);
